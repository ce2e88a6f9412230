#pragma once
// Helpers to answer modal dialogs from a test: the action runs once the widget is on screen.
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

namespace veldarix::test {

class quand_visible {
  public:
    quand_visible(QWidget& fenetre, std::function<void()> action) : minuterie_(std::make_unique<QTimer>()) {
        minuterie_->setInterval(2);
        QObject::connect(minuterie_.get(), &QTimer::timeout, [this, &fenetre, action = std::move(action)] {
            if (!fenetre.isVisible() || fait_)
                return;
            fait_ = true;
            minuterie_->stop();
            action();
        });
        minuterie_->start();
    }
    bool fait() const { return fait_; }

  private:
    std::unique_ptr<QTimer> minuterie_;
    bool fait_ = false;
};

} // namespace veldarix::test
