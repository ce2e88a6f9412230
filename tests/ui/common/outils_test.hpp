#pragma once
// Helpers of the widget tests: answers to modal dialogs (each action runs once the widget is on screen,
// the next one at its next showing), and the shared fake of the messages, which records the alerts and
// beeps a control gives.
#include "tests/support/factices.hpp"

#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

namespace veldarix::test {

class quand_visible {
  public:
    quand_visible(QWidget& fenetre, std::function<void()> action)
        : quand_visible(fenetre, std::vector<std::function<void()>>{std::move(action)}) {}

    quand_visible(QWidget& fenetre, std::vector<std::function<void()>> actions)
        : actions_(std::move(actions)), minuterie_(std::make_unique<QTimer>()) {
        minuterie_->setInterval(2);
        QObject::connect(minuterie_.get(), &QTimer::timeout, [this, &fenetre] {
            const bool visible = fenetre.isVisible();
            const bool nouvelle_apparition = visible && !visible_avant_;
            visible_avant_ = visible;
            if (!nouvelle_apparition || fait())
                return;
            if (++faites_ == actions_.size())
                minuterie_->stop();
            actions_[faites_ - 1]();
            visible_avant_ = fenetre.isVisible();
        });
        minuterie_->start();
    }
    bool fait() const { return faites_ == actions_.size(); }

  private:
    std::vector<std::function<void()>> actions_;
    std::size_t faites_ = 0;
    bool visible_avant_ = false;
    std::unique_ptr<QTimer> minuterie_;
};

} // namespace veldarix::test
