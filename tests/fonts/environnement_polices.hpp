#pragma once
// An isolated font setup for the engine's tests: temporary HOME and XDG folders, a private fontconfig
// configuration whose only font folders are the temporary ones, an injected rights level, and fakes of
// the alert dialog and of the interface above the engine that record what the engine asks of them.

#include "fonts/dossiers_polices.hpp"
#include "fonts/hote_polices.hpp"
#include "tests/support/factices.hpp"
#include "tests/support/polices_factices.hpp"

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

// Everything the engine shows, asks and tells, in order, in one journal: the broadcast ("police"),
// the end of an installation ("activer:0"), messages ("message:<text> [<key>]") and link alerts
// ("lien:<text>|<button>|<link>"), folders opened ("ouvre:<path>"). manu receives the operations as
// the manual font pane does.
struct interface_enregistree {
    essais::messages_factices alertes;
    essais::hote_polices_factice hote;
    essais::rapport_polices_factice manu{&alertes};
    QStringList& journal = alertes.journal;
    essais::barre_factice& barre = manu.barre_operation;
    QString& police_courante_ = hote.police_courante_;
    QString& dossier_choisi = hote.dossier_choisi;
    QStringList& polices_application = hote.polices_application;

    interface_enregistree() { hote.vers = manu.vers = &alertes.journal; }
    interface_enregistree(const interface_enregistree&) = delete;
    interface_enregistree& operator=(const interface_enregistree&) = delete;

    QStringList messages() const { return journal.filter(QRegularExpression("^(message|lien):")); }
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
