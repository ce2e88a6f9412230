#pragma once
// What the output tests share: a create-one pane and a main window that record what the output asks
// of them, a fixture that puts the output module and both windows back as at start-up, the generated
// barcode fonts registered with the application, font strings transcribed for a symbology, and the
// pictures written for a look by eye.

#include "ui/output/interface_creer_un.hpp"

#include <QImage>
#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace essais_sortie {

class creer_un_essai : public veldarix::interface_creer_un {
  public:
    double corps = 36;
    double facteur = 100;
    std::int64_t legende = 0;
    QString nom_police;
    bool installee = true;
    QString comment = QStringLiteral("traitement de texte");
    std::int64_t sellength = -1;
    std::vector<bool> interfaces_actives;
    int decoches = 0;
    int copies = 0;
    int drags = 0;

    double corps_reel() const override { return corps; }
    double facteur_taille() const override { return facteur; }
    std::int64_t indice_legende() const override { return legende; }
    QString police() const override { return nom_police; }
    bool police_courante_installee() const override { return installee; }
    QString alimente_comment() const override { return comment; }
    void definir_tf_entree_sellength(std::int64_t longueur) override { sellength = longueur; }
    void definir_interface_active(bool active) override { interfaces_actives.push_back(active); }
    void decoche_cb_details() override { ++decoches; }
    void alimente_clipboard_w_sortie() override {
        ++copies;
        interface_creer_un::alimente_clipboard_w_sortie();
    }
    void alimente_drag_w_sortie(QDrag& drag, const QString& type_contenu) override {
        ++drags;
        interface_creer_un::alimente_drag_w_sortie(drag, type_contenu);
    }
};

class hote_essai : public veldarix::interface_hote_sortie {
  public:
    QWidget* fenetre_principale = nullptr;
    std::int64_t contenu = 2;
    std::vector<std::pair<std::int64_t, std::int64_t>> montres;
    int polices_manu = 0;
    std::int64_t installer = 8;
    bool desinstaller = false;
    creer_un_essai pane;

    QWidget* w_main() const override { return fenetre_principale; }
    std::int64_t contenu_courant() const override { return contenu; }
    void montrer(std::int64_t c, std::int64_t drapeau) override {
        montres.emplace_back(c, drapeau);
        contenu = c;
    }
    void afficher_polices_manu() override { ++polices_manu; }
    std::int64_t statut_fonctionnement_installer() const override { return installer; }
    bool statut_fonctionnement_desinstaller() const override { return desinstaller; }
    veldarix::interface_creer_un* creer_un() override { return &pane; }
};

// The output module and both windows as at start-up, with hote registered.
void reinitialise_sortie();

class Sortie : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;
    hote_essai hote;
};

// Registers a generated barcode font with the application (once per run).
void enregistre_police(const QString& nom);

// The output window drawing a transcription in its barcode font, as the create-one pane has it draw one.
class SortieEnPolice : public Sortie {
  protected:
    void TearDown() override;
    // The pane's font, body and size factor, the symbology's transcription of the datum, the window's
    // "affichage par police code-barres" ticked, the drawing sized and drawn.
    void dessine_en_police(const char* police, double corps, double facteur, std::int64_t codage,
                           const char* donnee);
};

// A transcription of the core: the font string (several lines joined by LF) and the data really encoded.
struct transcription {
    QString chaine;
    std::u32string reelle;
};
transcription transcrit(std::int64_t symbologie, const char* donnee, bool q = false, std::int64_t n = 0,
                        const char* s = "");

bool enregistre_capture(const QImage& image, const QString& nom);

} // namespace essais_sortie
