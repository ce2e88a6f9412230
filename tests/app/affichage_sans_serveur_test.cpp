// A display named in the environment where no X server answers (a variable left by a session that has
// ended, in a terminal multiplexer, an ssh session or a service), a screen that the X server named
// does not have, or a Wayland compositor without Qt's Wayland platform, is no display: every launch runs
// as it does without one, none aborts. So is a display that lets the program's check in and refuses
// Qt's own connection after it, or one that refuses the program's authorisation; those two refusals are
// said. The program is told to use Qt's X platform, as on a desktop, or left to Qt's own choice of
// platform.

#include "affichage_relais.hpp"
#include "affichages_inutilisables.hpp"
#include "serveur_sans_fenetre.hpp"
#include "xvfb_prive.hpp"

#include <QDir>
#include <QFile>

#include <gmock/gmock.h>

#include <cerrno>

namespace {

using ::testing::HasSubstr;

class affichage_sans_serveur : public serveur_sans_fenetre {
  protected:
    void SetUp() override {
        variables_en_plus.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    }

    // The server starts without a window, answers, and stops on order.
    void sert_sans_fenetre() {
        QProcess serveur;
        demarre_serveur(serveur);
        depose(QStringLiteral("client.txt"), requete(7, "AB"));
        EXPECT_EQ(attend_fichier(resultats() + QStringLiteral("/Result_7.txt")), QByteArray("*AB*"));
        arrete_par_ordre(serveur);
    }
};

TEST_F(affichage_sans_serveur, chaque_lancement_comme_sans_affichage) {
    const QString instruction = racine.filePath(QStringLiteral("demande.txt"));
    ecrit(instruction, "\xC2\xA7Veldarix\n13\nP0100\n400638133393");
    const QString interface =
        QStringLiteral("l'interface complète demande un affichage, et aucun n'est disponible.");
    struct cas {
        QStringList ligne;
        QString dit; // what standard error says, among other things
    };
    const cas table[] = {
        {{}, interface},
        {{QStringLiteral("-a")}, interface},
        {{QStringLiteral("-r")}, interface},
        {{QStringLiteral("-w")},
         QStringLiteral("la fenêtre de choix du mode de lancement demande un affichage")},
        {{QStringLiteral("-@")}, {}},
        {{QStringLiteral("-q")}, {}},
        {{QStringLiteral("-x")}, QStringLiteral("mais n'a pas pu être interprété")},
        {{QStringLiteral("-p"), instruction}, {}},
        {{QStringLiteral("-s"), QStringLiteral("U8"), QStringLiteral("10"), QStringLiteral("P0100"),
          QStringLiteral("400638133393")},
         {}},
        {{QStringLiteral("-f"), QStringLiteral("12"), QStringLiteral("U8"), QStringLiteral("10"),
          QStringLiteral("P0100"), QStringLiteral("400638133393")},
         {}},
        {{QStringLiteral("-c"), QStringLiteral("P0100"), QStringLiteral("400638133393")},
         QStringLiteral("presse-papier\u00A0: aucun affichage n'est disponible.")},
    };
    // An X server of one screen, named with a screen past its last one, or with a negative one.
    QProcess xvfb;
    const QString serveur_un_ecran = demarre_xvfb(xvfb);
    ASSERT_FALSE(serveur_un_ecran.isEmpty());
    prepare_dossiers();
    QLocalServer compositeur;
    const QString wayland = ecoute_comme_compositeur(compositeur, racine.filePath(QStringLiteral("runtime")));
    ASSERT_FALSE(wayland.isEmpty());
    struct inutilisable {
        QString x;          // DISPLAY
        QString wayland;    // WAYLAND_DISPLAY
        QString plateforme; // QT_QPA_PLATFORM: empty leaves the choice to Qt
        QString session;    // XDG_SESSION_TYPE
    };
    const QString xcb = QStringLiteral("xcb");
    const QString session_wayland = QStringLiteral("wayland");
    const inutilisable inutilisables[] = {
        {numero_sans_serveur(), {}, xcb, {}},
        {serveur_un_ecran + QStringLiteral(".3"), {}, xcb, {}},
        {serveur_un_ecran + QStringLiteral(".-1"), {}, xcb, {}},
        {{}, wayland, xcb, {}},
        {{}, wayland, {}, {}},
        {{}, wayland, {}, session_wayland},
        {numero_sans_serveur(), wayland, {}, session_wayland},
    };
    for (const cas& c : table) {
        SCOPED_TRACE(c.ligne.join(u' ').toStdString());
        affichage.clear();
        variables_en_plus.insert(QStringLiteral("QT_QPA_PLATFORM"), xcb);
        const issue_processus sans = lance(c.ligne);
        for (const inutilisable& i : inutilisables) {
            SCOPED_TRACE((QStringList{i.x, i.wayland, i.plateforme, i.session}.join(u'|')).toStdString());
            affichage = i.x;
            variables_en_plus.insert(QStringLiteral("WAYLAND_DISPLAY"), i.wayland);
            variables_en_plus.insert(QStringLiteral("QT_QPA_PLATFORM"), i.plateforme);
            variables_en_plus.insert(QStringLiteral("XDG_SESSION_TYPE"), i.session);
            const issue_processus avec = lance(c.ligne);
            EXPECT_EQ(avec.code, sans.code) << avec.erreurs.toStdString();
            EXPECT_EQ(avec.sortie, sans.sortie);
            EXPECT_EQ(avec.erreurs.toStdString(), sans.erreurs.toStdString());
            EXPECT_THAT(avec.erreurs.toStdString(), HasSubstr(c.dit.toStdString()));
        }
        variables_en_plus.remove(QStringLiteral("WAYLAND_DISPLAY"));
        variables_en_plus.remove(QStringLiteral("XDG_SESSION_TYPE"));
    }
    EXPECT_EQ(lit(resultats() + QStringLiteral("/Result_12.txt")), QByteArray("(:AKGDSL=XXX^XV:"));
    EXPECT_EQ(lit(resultats() + QStringLiteral("/Result_13.txt")), QByteArray("(:AKGDSL=XXX^XV:"));
}

TEST_F(affichage_sans_serveur, le_serveur_demarre_sans_fenetre) {
    affichage = numero_sans_serveur();
    sert_sans_fenetre();
}

// An X server that refuses the program's authorisation (su or sudo that keep DISPLAY and not the desktop's
// XAUTHORITY) has answered: the refusal is said at once and once, with the server's reason and the file
// whose authorisation was presented (XAUTHORITY's, or ~/.Xauthority without it), or why none was, never
// asked again as if the server were resetting; then each launch does what it does without a display.
TEST_F(affichage_sans_serveur, affichage_qui_refuse_l_autorisation_le_dit_aussitot) {
    const QString du_serveur = racine.filePath(QStringLiteral("serveur.xauth"));
    ASSERT_TRUE(ajoute_autorisation(du_serveur, QStringLiteral(":0"), "cle du bureau...."));
    QProcess xvfb;
    const QString refusant = demarre_xvfb(xvfb, {}, du_serveur);
    ASSERT_FALSE(refusant.isEmpty());
    const QString autre_cle = racine.filePath(QStringLiteral("autre.xauth"));
    ASSERT_TRUE(ajoute_autorisation(autre_cle, refusant, "cle d'un autre.."));
    const QString par_defaut = racine.filePath(QStringLiteral("maison/.Xauthority"));
    const QString absent = racine.filePath(QStringLiteral("absent.xauth"));
    const QString dossier = racine.filePath(QStringLiteral("dossier.xauth"));
    ASSERT_TRUE(QDir().mkpath(dossier));
    const QString autre_cle_refusee = QStringLiteral("Invalid MIT-MAGIC-COOKIE-1 key");
    const QString sans_cle =
        QStringLiteral("Authorization required, but no authorization protocol specified");
    const QString presentee =
        QStringLiteral("Veldarix lui a présenté l'autorisation d'accès du fichier «\u00A0%1\u00A0» %2.");
    const QString aucune = QStringLiteral("Veldarix n'avait aucune autorisation d'accès à lui "
                                          "présenter\u00A0: le fichier «\u00A0%1\u00A0» %2 %3.");
    const QString variable = QStringLiteral("(variable XAUTHORITY)");
    const QString sans_variable = QStringLiteral("(par défaut, sans variable XAUTHORITY)");
    struct autorisation {
        const char* quoi;
        QString fichier; // XAUTHORITY; empty: unset, with ~/.Xauthority holding the other key or not
        bool fichier_par_defaut;
        QString raison; // the server's
        QString dit;    // after "; "
    };
    const autorisation autorisations[] = {
        {"another key for the display", autre_cle, false, autre_cle_refusee,
         presentee.arg(autre_cle, variable)},
        {"unset, ~/.Xauthority with another key",
         {},
         true,
         autre_cle_refusee,
         presentee.arg(par_defaut, sans_variable)},
        {"unset, no ~/.Xauthority",
         {},
         false,
         sans_cle,
         aucune.arg(par_defaut, sans_variable, QStringLiteral("n'existe pas"))},
        {"a missing file", absent, false, sans_cle,
         aucune.arg(absent, variable, QStringLiteral("n'existe pas"))},
        {"a folder", dossier, false, sans_cle,
         aucune.arg(dossier, variable,
                    QStringLiteral("n'a pas pu être lu («\u00A0%1\u00A0»)")
                        .arg(QString::fromStdString(raison_du_systeme(EISDIR))))},
    };
    const QStringList lancements[] = {
        {},
        {QStringLiteral("-w")},
        {QStringLiteral("-c"), QStringLiteral("P0100"), QStringLiteral("400638133393")},
    };
    for (const QStringList& ligne : lancements) {
        SCOPED_TRACE(ligne.join(u' ').toStdString());
        affichage.clear();
        const issue_processus sans = lance(ligne);
        affichage = refusant;
        for (const autorisation& a : autorisations) {
            SCOPED_TRACE(a.quoi);
            QFile::remove(par_defaut);
            if (a.fichier_par_defaut) {
                ASSERT_TRUE(QFile::copy(autre_cle, par_defaut));
            }
            if (a.fichier.isEmpty()) {
                lanceur = {QStringLiteral("env"), QStringLiteral("-u"), QStringLiteral("XAUTHORITY")};
            } else {
                variables_en_plus.insert(QStringLiteral("XAUTHORITY"), a.fichier);
            }
            const issue_processus avec = lance(ligne);
            lanceur.clear();
            variables_en_plus.remove(QStringLiteral("XAUTHORITY"));
            EXPECT_EQ(avec.code, sans.code);
            EXPECT_EQ(avec.sortie, sans.sortie);
            const QString refus = QStringLiteral("Veldarix\u00A0: l'affichage «\u00A0%1\u00A0» a refusé la "
                                                 "connexion de Veldarix («\u00A0%2\u00A0»)\u00A0; %3\n")
                                      .arg(refusant, a.raison, a.dit);
            EXPECT_EQ(avec.erreurs.toStdString(), (refus.toUtf8() + sans.erreurs).toStdString());
        }
    }
}

// Its server ended between the two, or takes no more clients: Qt's own messages of the attempt, which
// would read as a broken installation, are not shown; the refusal is said, then each launch that would
// open a window says and does what it does without a display, and "-o" serves without a window.
TEST_F(affichage_sans_serveur, affichage_qui_refuse_qt_apres_la_verification) {
    QProcess xvfb;
    const QString reel = demarre_xvfb(xvfb);
    ASSERT_FALSE(reel.isEmpty());
    const affichage_relais refuse(reel, affichage_relais::humeur::une_connexion_par_processus);
    ASSERT_FALSE(refuse.nom().isEmpty());
    const QString instruction = racine.filePath(QStringLiteral("demande.txt"));
    ecrit(instruction, "\xC2\xA7Veldarix\n13\nP0100\n400638133393");
    const QStringList lancements[] = {{},
                                      {QStringLiteral("-a")},
                                      {QStringLiteral("-r")},
                                      {QStringLiteral("-w")},
                                      {QStringLiteral("-@")},
                                      {instruction}};
    for (const QStringList& ligne : lancements) {
        SCOPED_TRACE(ligne.join(u' ').toStdString());
        affichage.clear();
        const issue_processus sans = lance(ligne);
        affichage = refuse.nom();
        const issue_processus avec = lance(ligne);
        EXPECT_EQ(avec.code, sans.code) << avec.erreurs.toStdString();
        EXPECT_EQ(avec.sortie, sans.sortie);
        EXPECT_EQ(
            avec.erreurs.toStdString(),
            ("Veldarix\xC2\xA0: l'affichage a refusé la connexion des fenêtres\xC2\xA0; Veldarix continue "
             "sans affichage.\n" +
             sans.erreurs)
                .toStdString());
    }
    affichage = refuse.nom();
    sert_sans_fenetre();
}

} // namespace
