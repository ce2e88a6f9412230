// The windowed program's wiring fills every slot: the alert dialog, Qt's main thread, the desktop's
// opener, the message-box trace, and the shell's own pieces.

#include "foundation/interface_fil_principal.hpp"
#include "server/evenements_serveur.hpp"
#include "ui/common/messages_alerte.hpp"
#include "ui/composition/composition_fenetres.hpp"
#include "ui/fonts/hote_polices_qt.hpp"

#include "tests/support/factices.hpp"
#include "tests/support/polices_factices.hpp"

#include <QDesktopServices>
#include <QDir>

#include <gtest/gtest.h>

using namespace veldarix;

namespace {

// Checks that the windowed program's wiring leaves no slot empty and puts the expected objects in
// them. Each test builds a fresh set of fakes, passes their addresses to composition_fenetres and
// inspects the composition returned, by dynamic type for the Qt pieces and by address for the
// fakes. The class here stands in for the desktop's file manager, recording the addresses it
// receives.
class gestionnaire_fichiers : public QObject {
    Q_OBJECT
  public slots:
    void ouvre(const QUrl& adresse) { ouvertes << adresse; }

  public:
    QList<QUrl> ouvertes;
};

struct pieces {
    essais::application_factice application;
    essais::formation_factice formation;
    serveur::evenements_sans_interface evenements;
    // The fakes are passed by address, so this object must outlive the composition built from it.
    // The font host stays null, which makes the composition supply its own.
    pieces_shell shell() { return {&application, &formation, &evenements, nullptr}; }
};

} // namespace

TEST(CompositionFenetres, EverySlotIsFilled) {
    pieces shell;
    const app::composition c = composition_fenetres(shell.shell());
    EXPECT_TRUE(app::membres_vides(c).isEmpty()) << app::membres_vides(c).join(u' ').toStdString();
    EXPECT_NE(dynamic_cast<messages_alerte*>(c.messages), nullptr);
    EXPECT_NE(dynamic_cast<fil_principal_qt*>(c.fil_principal), nullptr);
    EXPECT_NE(dynamic_cast<hote_polices_qt*>(c.hote_polices), nullptr);
    EXPECT_EQ(c.application, &shell.application);
    EXPECT_EQ(c.formation, &shell.formation);
    EXPECT_EQ(c.evenements, &shell.evenements);
}

TEST(CompositionFenetres, TheMainWindowsHostTakesThePlaceOfThePlainOne) {
    pieces shell;
    essais::hote_polices_factice hote;
    pieces_shell avec_hote = shell.shell();
    avec_hote.hote_polices = &hote;
    EXPECT_EQ(composition_fenetres(avec_hote).hote_polices, &hote);
}

TEST(CompositionFenetres, AddressesGoToTheDesktop) {
    pieces shell;
    gestionnaire_fichiers gestionnaire;
    // Qt calls the slot by its name, so renaming ouvre breaks this only at run time.
    QDesktopServices::setUrlHandler("file", &gestionnaire, "ouvre");
    const QUrl dossier = QUrl::fromLocalFile(QDir::tempPath());
    EXPECT_TRUE(composition_fenetres(shell.shell()).ouvreur_adresse(dossier));
    // The handler is registered process-wide and must go before the local gestionnaire is
    // destroyed.
    QDesktopServices::unsetUrlHandler("file");
    EXPECT_EQ(gestionnaire.ouvertes, QList<QUrl>{dossier});
}

#include "composition_fenetres_test.moc"
