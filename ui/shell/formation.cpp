#include "ui/shell/formation.hpp"

#include "ui/shell/w_main.hpp"

#include <QWidget>

namespace veldarix::shell {
namespace {

// No self-training window: the mode stays off; the steps and the box are kept all the same.
class formation_absente : public interface_w_formation {
  public:
    QWidget& fenetre() override { return fenetre_; }
    void montrer() override {}
    void cacher() override {}
    void maj(std::int64_t) override {}
    bool ne_pas_afficher_au_demarrage() const override { return coche_; }
    void definit_ne_pas_afficher_au_demarrage(bool coche) override { coche_ = coche; }

  private:
    QWidget fenetre_{nullptr, Qt::Tool};
    bool coche_ = false;
};

std::function<std::unique_ptr<interface_w_formation>()>& fabrique() {
    static std::function<std::unique_ptr<interface_w_formation>()> installee;
    return installee;
}

// Never destroyed: a window must not outlive the application object, and this one lives as long as
// the program; the system takes it back at exit.
interface_w_formation*& fenetre() {
    static interface_w_formation* existante = nullptr;
    return existante;
}

// The walkthrough of the main window's current pane.
class formation_differee : public veldarix::interface_formation {
  public:
    bool visible() const override { return w_formation_existe() && w_formation().fenetre().isVisible(); }
    void maj_w_main(const QString& mot) override {
        if (w_main* fenetre = w_main::courante()) {
            fenetre->maj_formation(mot);
        }
    }
    void maj_autres() override {
        if (w_formation_existe()) {
            w_formation().maj(2);
        }
    }
    int etape() const override {
        const w_main* fenetre = w_main::courante();
        const classe_page* volet = fenetre != nullptr ? fenetre->page_courante() : nullptr;
        return volet != nullptr ? static_cast<int>(volet->stade_formation()) : 0;
    }
};

} // namespace

veldarix::interface_formation& formation_des_fenetres_secondaires() {
    static formation_differee formation;
    return formation;
}

interface_w_formation& w_formation() {
    if (fenetre() == nullptr) {
        fenetre() = fabrique() ? fabrique()().release() : new formation_absente;
    }
    return *fenetre();
}

bool w_formation_existe() {
    return fenetre() != nullptr;
}

void installe_fabrique_w_formation(std::function<std::unique_ptr<interface_w_formation>()> nouvelle) {
    fabrique() = std::move(nouvelle);
}

} // namespace veldarix::shell
