#include "ui/output/interface_creer_un.hpp"

#include "ui/output/canvas_sortie.hpp"
#include "ui/output/cl_w_sortie.hpp"
#include "ui/output/dessin_code_barres.hpp"
#include "ui/output/presse_papier_sortie.hpp"
#include "ui/output/w_sorties_fonctions.hpp"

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
    QString alimente_comment() const override { return presse_papier_sortie::mot_traitement_de_texte; }
    void definir_tf_entree_sellength(std::int64_t) override {}
    void definir_interface_active(bool) override {}
    void decoche_cb_details() override {}
};

class hote_vide : public interface_hote_sortie {
  public:
    QWidget* w_main() const override { return nullptr; }
    std::int64_t contenu_courant() const override { return 2; }
    void montrer(std::int64_t, std::int64_t) override {}
    void afficher_polices_manu() override {}
    std::int64_t statut_fonctionnement_installer() const override { return 8; }
    bool statut_fonctionnement_desinstaller() const override { return false; }
    interface_creer_un* creer_un() override { return nullptr; }
};

interface_hote_sortie* hote_enregistre = nullptr;

presse_papier_sortie::resultat resultat_courant(const interface_creer_un& pane, const QString& mot_cible) {
    return {dessin_code_barres::chaine_cb_a_dessiner, mot_cible,
            w_sorties_fonctions::w_sortie_type_dessin_sortie, pane.police(), pane.corps_reel()};
}

} // namespace

void interface_creer_un::alimente_clipboard_w_sortie() {
    QGuiApplication::clipboard()->setMimeData(
        presse_papier_sortie::donnees(resultat_courant(*this, alimente_comment())).release());
    w_sorties_fonctions::w_sortie_courante().canvas_cb()->flashe();
}

void interface_creer_un::alimente_drag_w_sortie(QDrag& drag, const QString& type_contenu) {
    if (!drag.mimeData())
        drag.setMimeData(new QMimeData);
    presse_papier_sortie::remplit(*drag.mimeData(), resultat_courant(*this, type_contenu));
}

namespace sortie {

interface_hote_sortie& hote() {
    static hote_vide vide;
    return hote_enregistre ? *hote_enregistre : vide;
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
