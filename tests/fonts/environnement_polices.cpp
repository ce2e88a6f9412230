/*
 * Builds the isolated font world of a test and takes it down again. SetUp points the environment
 * variables at a temporary tree, writes the fontconfig file, then hands the engine its test
 * folders, rights level, access check, host and address opener. These settings live outside the
 * fixture object, so TearDown has to undo them before the fixture is destroyed. The helpers that
 * change fonts or configuration only mark fontconfig for a rebuild; the active list changes when a
 * test calls maj_t_polices_actives.
 */
#include "environnement_polices.hpp"

#include "fonts/bibliotheque_polices.hpp"
#include "fonts/installation_polices.hpp"
#include "fonts/polices_actives.hpp"
#include "foundation/site_web.hpp"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>

#include <unistd.h>

using namespace veldarix;

namespace veldarix::essais_polices {

namespace {

// SetUp saves the variables listed here and TearDown restores them. A variable newly set in SetUp
// must be added, or its test value would leak into the tests that follow.
const char* const variables[] = {"HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_CONFIG_HOME",
                                 "FONTCONFIG_FILE"};

} // namespace

void EnvironnementPolices::SetUp() {
    ASSERT_TRUE(racine.isValid());
    // Saved before anything is overwritten. A variable that was not set reads as a null byte
    // array, which TearDown turns back into an unset one.
    for (const char* v : variables)
        environnement_initial[v] = qgetenv(v);
    for (const char* d :
         {"home/.local/share", "home/.cache", "home/.config", "ordinateur/fonts", "tmp", "ailleurs"})
        ASSERT_TRUE(QDir().mkpath(chemin(d)));
    qputenv("HOME", QFile::encodeName(chemin("home")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(chemin("home/.local/share")));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(chemin("home/.cache")));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(chemin("home/.config")));
    qputenv("FONTCONFIG_FILE", QFile::encodeName(chemin("fonts.conf")));
    ecrit_configuration({ordinateur(), utilisateur(), ailleurs()});
    // The verification timer needs an application object; a widget test brings its own.
    if (!QCoreApplication::instance()) {
        // QCoreApplication keeps references to argc and argv, which must stay valid as long as it
        // exists; hence static storage.
        static int argc = 1;
        static char nom[] = "test_fonts";
        static char* argv[] = {nom, nullptr};
        application = std::make_unique<QCoreApplication>(argc, argv);
    }
    polices_fonctions::definit_emplacements_polices(ordinateur(), utilisateur());
    polices_fonctions::definit_dossier_temporaire(temporaire());
    // Tests start with administrator rights; those about lower levels set their own.
    polices_fonctions::definit_droits_polices(4);
    // A folder is refused when a test lists it, whatever the real permissions say; otherwise the
    // system decides. X_OK is asked as well because a folder without the search right cannot be
    // used. The lambda holds this, so TearDown must replace it.
    polices_fonctions::definit_verificateur_acces([this](const QString& dossier, bool ecriture) {
        return !(ecriture ? refus_ecriture : refus_lecture).contains(dossier) &&
               ::access(QFile::encodeName(dossier).constData(), (ecriture ? W_OK : R_OK) | X_OK) == 0;
    });
    polices_fonctions::definit_hote(&ui.hote);
    // Records the folder instead of opening it on the desktop, and reports success to the engine.
    bibliotheque::definit_ouvreur_adresse([this](const QUrl& adresse) {
        ui.journal << "ouvre:" + adresse.toLocalFile();
        return true;
    });
    polices_fonctions::definit_periode_verification(5);
    // Comes after the variables, the configuration file and the locations, so that the first
    // active list is built from the temporary folders only.
    polices_fonctions::configuration_a_reconstruire();
    polices_fonctions::maj_t_polices_actives();
}

void EnvironnementPolices::TearDown() {
    // Goes first, while the host, the folders and the application that pending timers may need are
    // still in place.
    attend_fin_verification();
    polices_fonctions::definit_hote(nullptr);
    bibliotheque::definit_ouvreur_adresse({});
    polices_fonctions::definit_droits_polices(0);
    polices_fonctions::definit_verificateur_acces({});
    polices_fonctions::definit_emplacements_polices({}, {});
    polices_fonctions::definit_dossier_temporaire({});
    polices_fonctions::definit_periode_verification(500);
    for (const auto& [nom, valeur] : environnement_initial)
        if (valeur.isNull())
            qunsetenv(nom.constData());
        else
            qputenv(nom.constData(), valeur);
    // The rebuild is requested only once the variables have their old values back, so that
    // fontconfig does not reload the test configuration.
    polices_fonctions::configuration_a_reconstruire();
    polices_fonctions::t_noms_polices_actives().clear();
    // Destroys only an application created by SetUp; when a widget test brought its own, the
    // pointer is empty and this does nothing.
    application.reset();
}

void EnvironnementPolices::ecrit_configuration(const QStringList& dossiers) {
    QString xml = "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
                  "<fontconfig>\n";
    for (const QString& d : dossiers)
        xml += "  <dir>" + d + "</dir>\n";
    // The cache is kept in the temporary tree as well, so a test neither reads nor fills the
    // user's own fontconfig cache.
    xml += "  <cachedir>" + chemin("home/.cache/fontconfig") + "</cachedir>\n</fontconfig>\n";
    QFile f(chemin("fonts.conf"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(xml.toUtf8());
    f.close();
    // The file on disk has changed, so a configuration already loaded is out of date.
    polices_fonctions::configuration_a_reconstruire();
}

// Writes a real font taken from the library, creating the folder when needed. The active list is
// left as it was, which lets a test have a font on disk that is not active yet.
void EnvironnementPolices::place_police(const QString& nom, const QString& dossier) {
    ASSERT_TRUE(QDir().mkpath(dossier));
    const auto bibliotheque = polices_fonctions::database_polices_ouvrir(false, nullptr);
    ASSERT_TRUE(bibliotheque);
    ASSERT_TRUE(polices_fonctions::database_polices_extraire(nom, *bibliotheque,
                                                             QDir(dossier).filePath(nom + ".ttf"), 0644));
    polices_fonctions::configuration_a_reconstruire();
}

void EnvironnementPolices::attend_fin_verification() {
    QElapsedTimer chrono;
    chrono.start();
    // Timers fire only while events are processed, so the loop has to pump them. After 10 seconds
    // it gives up without reporting a failure, so that a stuck verification cannot hang the run.
    while (polices_fonctions::installation_en_cours().verification_en_attente && chrono.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
}

} // namespace veldarix::essais_polices
