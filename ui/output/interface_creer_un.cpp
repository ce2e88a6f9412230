/*
 * Gives the output windows a route to the create-one pane and the main window that works even when
 * neither exists. Callers go through sortie::hote() and sortie::creer_un(), which look the objects
 * up at each call and fall back to an adapter over the main window and to an inert pane. The
 * default clipboard and drag methods gather the result from the pane's getters and from the
 * drawing state shared with the output window, then let presse_papier_sortie build the data.
 */
#include "ui/output/interface_creer_un.hpp"

#include "ui/output/canvas_sortie.hpp"
#include "ui/output/cl_w_sortie.hpp"
#include "ui/output/dessin_code_barres.hpp"
#include "ui/output/presse_papier_sortie.hpp"
#include "ui/output/w_sorties_fonctions.hpp"
#include "ui/shell/csp_partage_un.hpp"
#include "ui/shell/w_main.hpp"

#include <QClipboard>
#include <QDrag>
#include <QGuiApplication>
#include <QMimeData>

namespace veldarix {

namespace {

// Answers as a create-one pane with no result and no font; changes nothing.
class creer_un_vide : public interface_creer_un {
  public:
    double corps_reel() const override { return 0; }
    double facteur_taille() const override { return 100; }
    std::int64_t indice_legende() const override { return 0; }
    QString police() const override { return {}; }
    bool police_courante_installee() const override { return false; }
    // A known target word rather than an empty one, because saveurs_offertes gives no flavour for
    // a word it does not recognise.
    QString alimente_comment() const override { return presse_papier_sortie::mot_traitement_de_texte; }
    void definir_tf_entree_sellength(std::int64_t) override {}
    void definir_interface_active(bool) override {}
    void decoche_cb_details() override {}
};

// The main window in place and the panes it holds; without a main window, nothing to show.
class hote_w_main : public interface_hote_sortie {
  public:
    QWidget* w_main() const override { return shell::w_main::courante(); }
    std::int64_t contenu_courant() const override {
        const shell::w_main* w = shell::w_main::courante();
        return w ? w->contenu_courant : 0;
    }
    void montrer(std::int64_t contenu, std::int64_t drapeau_formation) override {
        if (shell::w_main* w = shell::w_main::courante())
            w->montrer(contenu, drapeau_formation);
    }
    void afficher_polices_manu() override { shell::csp_partage_un::afficher_polices_manu(); }
    std::int64_t statut_fonctionnement_installer() const override {
        // The two 8s are unrelated: this one is the content number of the pane, the one below is
        // the status that means no installation.
        const interface_polices_auto* pane = page<interface_polices_auto>(8);
        return pane ? pane->statut_fonctionnement_installer() : 8;
    }
    bool statut_fonctionnement_desinstaller() const override {
        const interface_polices_auto* pane = page<interface_polices_auto>(8);
        return pane && pane->statut_fonctionnement_desinstaller();
    }
    interface_creer_un* creer_un() override { return page<interface_creer_un>(2); }

  private:
    template <class T> static T* page(std::int64_t contenu) {
        const shell::w_main* w = shell::w_main::courante();
        return w ? w->page_de<T>(contenu) : nullptr;
    }
};

// Not owned: a registered host must outlive its registration, until definir_hote replaces it or
// resets it to null.
interface_hote_sortie* hote_enregistre = nullptr;

// Mixes two sources: the string and drawing type come from shared state as it stands now, the font
// and body from the pane. Both must describe the same result when this is called.
presse_papier_sortie::resultat resultat_courant(const interface_creer_un& pane, const QString& mot_cible) {
    return {dessin_code_barres::chaine_cb_a_dessiner, mot_cible,
            w_sorties_fonctions::w_sortie_type_dessin_sortie, pane.police(), pane.corps_reel()};
}

} // namespace

void interface_creer_un::alimente_clipboard_w_sortie() {
    // The clipboard takes ownership of the data, hence the release().
    QGuiApplication::clipboard()->setMimeData(
        presse_papier_sortie::donnees(resultat_courant(*this, alimente_comment())).release());
    w_sorties_fonctions::w_sortie_courante().canvas_cb()->flashe();
}

void interface_creer_un::alimente_drag_w_sortie(QDrag& drag, const QString& type_contenu) {
    // Data already attached to the drag is kept and added to; otherwise the drag takes ownership
    // of the new object.
    if (!drag.mimeData())
        drag.setMimeData(new QMimeData);
    presse_papier_sortie::remplit(*drag.mimeData(), resultat_courant(*this, type_contenu));
}

namespace sortie {

interface_hote_sortie& hote() {
    static hote_w_main fenetre_principale;
    return hote_enregistre ? *hote_enregistre : fenetre_principale;
}

interface_creer_un& creer_un() {
    static creer_un_vide vide;
    interface_creer_un* pane = hote().creer_un();
    return pane ? *pane : vide;
}

void definir_hote(interface_hote_sortie* hote) {
    hote_enregistre = hote;
}

} // namespace sortie
} // namespace veldarix
