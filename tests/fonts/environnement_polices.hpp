#pragma once
// An isolated font setup for the engine's tests: temporary HOME and XDG folders, a private fontconfig
// configuration whose only font folders are the temporary ones, an injected rights level, and fakes of
// the alert dialog and of the interface above the engine that record what the engine asks of them.

#include "fonts/dossiers_polices.hpp"
#include "fonts/hote_polices.hpp"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <sys/stat.h>

namespace veldarix::essais_polices {

class barre_enregistree : public polices_fonctions::interface_progression {
  public:
    double valeur() const override { return valeur_; }
    void definir_valeur(double valeur) override { valeur_ = valeur; }
    void definir_maximum(double maximum) override { maximum_ = maximum; }
    double valeur_ = 0, maximum_ = 0;
};

// Everything the engine shows or asks, in order, in one journal ("message:<text>", "police", ...).
class interface_enregistree : public polices_fonctions::interface_hote_polices,
                              public veldarix::interface_messages {
  public:
    QStringList journal;
    barre_enregistree barre;
    QString police_courante_;
    QString dossier_choisi;
    QString reponse_lien; // "lien" picks the link of a button-and-link alert
    QStringList polices_application;

    void maj_depuis(mot_maj mot) override { journal << QString::fromLatin1(nom(mot).data()); }
    polices_fonctions::interface_progression* pb_polices_manu() override { return &barre; }
    void activer_interface_manu(int n) override { journal << QStringLiteral("activer:%1").arg(n); }
    QString police_courante() const override { return police_courante_; }
    void ajoute_police_application(const QString& fichier) override { polices_application << fichier; }
    void retire_police_application(const QString& fichier) override {
        polices_application.removeAll(fichier);
    }
    QString choisit_dossier_enregistrement(const QString&, const QString&) override { return dossier_choisi; }

    void message(const QString& texte, const QString& clef, std::int64_t) override {
        journal << "message:" + texte + (clef.isEmpty() ? QString() : " [" + clef + "]");
    }
    bool proposition_ok_annuler(const QString&, bool defaut, const QString&, std::int64_t) override {
        return defaut;
    }
    bool proposition_oui_non(const QString&, bool defaut, const QString&, std::int64_t) override {
        return defaut;
    }
    QString proposition_multi_boutons(const QString&, const QString&, const QString&, const QString&,
                                      const QString&) override {
        return {};
    }
    QString proposition_bouton_lien(const QString& texte, const QString& bouton, const QString& lien,
                                    const QString&) override {
        journal << "alerte:" + texte;
        return reponse_lien == "lien" ? lien : bouton;
    }
    void bip(std::int64_t) override {}
    bool alerte_affichee() const override { return false; }

    QStringList messages() const { return journal.filter(QRegularExpression("^(message|alerte):")); }
};

// A umask for the time of a test, put back however the test ends.
class masque_temporaire {
  public:
    explicit masque_temporaire(mode_t masque) : ancien_(::umask(masque)) {}
    ~masque_temporaire() { ::umask(ancien_); }
    masque_temporaire(const masque_temporaire&) = delete;
    masque_temporaire& operator=(const masque_temporaire&) = delete;

  private:
    mode_t ancien_;
};

// The temporary world: <racine>/home, XDG folders inside it, the computer font folder
// <racine>/ordinateur/fonts, the temporary folder <racine>/tmp and a folder outside the install
// targets that fontconfig also scans, <racine>/ailleurs.
class EnvironnementPolices : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    QString chemin(const QString& relatif) const { return racine.filePath(relatif); }
    QString ordinateur() const { return chemin("ordinateur/fonts"); }
    QString utilisateur() const { return chemin("home/.local/share/fonts"); }
    QString ailleurs() const { return chemin("ailleurs"); }
    QString temporaire() const { return chemin("tmp"); }

    // Writes the fontconfig configuration with these font folders (all of them by default).
    void ecrit_configuration(const QStringList& dossiers);
    // Puts the library's file of a font into a folder (fontconfig sees it at its next rebuild).
    void place_police(const QString& nom, const QString& dossier);
    // The installation's verification timers run until no verification is pending (bounded).
    void attend_fin_verification();

    QTemporaryDir racine;
    interface_enregistree ui;
    // Folders the tests declare unwritable or unreadable (permissions do not bind the superuser).
    QStringList refus_ecriture, refus_lecture;

  private:
    std::map<QByteArray, QByteArray> environnement_initial;
    std::unique_ptr<QCoreApplication> application;
};

} // namespace veldarix::essais_polices
