// A stop signal (SIGTERM from a desktop session that ends, SIGINT, SIGHUP) that comes while the start-up
// waits for the person at the screen: in the launch-mode window or in the window of the received command
// line, their countdown stopped by a click, or in an alert of the start (settings that can be neither
// read nor written, the question that restores a state file given at launch). Under a window manager and
// under none, the launch ends there, as the way out of that window would end it, within a bound and with
// the status of a quit by signal: it goes no further than where it waited (a launch that had not taken the
// server session yet never takes it), and the server settings stay as they were.

#include "nom_de_cas.hpp"
#include "programme_sur_bureau.hpp"
#include "tests/support/captures.hpp"

#include <QFileInfo>

#include <csignal>
#include <optional>
#include <ostream>
#include <tuple>
#include <utility>

namespace {

struct attente_au_demarrage {
    const char* nom;
    QStringList arguments;
    // The server settings of a previous run: its preferred launch mode, and whether a start shows the
    // command line it received; with none, a file stands in the place of the preferences folder.
    std::optional<std::pair<char, char>> reglages_serveur;
    // The program's windows on screen while it waits, and whether the wait is a countdown, which a click
    // on the window stops.
    std::size_t fenetres;
    bool compte_a_rebours;
    int signal;
    // Whether the launch had taken the server session (and made the server folder) before it waited.
    bool session_prise;
};

void PrintTo(const attente_au_demarrage& a, std::ostream* os) {
    *os << a.nom;
}

// The state of a run, given on the command line: its restore is asked first.
constexpr const char* nom_etat = "etat.veldarix";

const attente_au_demarrage attentes[] = {
    {"choix_du_mode_SIGTERM", {QStringLiteral("-w")}, std::pair{'\2', '\0'}, 1, true, SIGTERM, true},
    {"choix_du_mode_SIGINT", {QStringLiteral("-w")}, std::pair{'\2', '\0'}, 1, true, SIGINT, true},
    {"choix_du_mode_SIGHUP", {QStringLiteral("-w")}, std::pair{'\2', '\0'}, 1, true, SIGHUP, true},
    {"ligne_de_commande_recue", {QStringLiteral("-a")}, std::pair{'\2', '\1'}, 1, true, SIGTERM, false},
    {"reglages_inutilisables", {QStringLiteral("-a")}, std::nullopt, 2, false, SIGTERM, true},
    {"restauration_d_un_etat", {QLatin1String(nom_etat)}, std::pair{'\5', '\0'}, 2, false, SIGTERM, true},
};

class signal_pendant_une_attente
    : public programme_sur_bureau,
      public ::testing::WithParamInterface<std::tuple<gestionnaire, attente_au_demarrage>> {
  protected:
    gestionnaire sous() const override { return std::get<0>(GetParam()); }
    const attente_au_demarrage& attente() const { return std::get<1>(GetParam()); }

    QString fichier_reglages_serveur() const {
        return preferences() + QStringLiteral("/Veldarix_6.1_0_server.prefs");
    }
};

INSTANTIATE_TEST_SUITE_P(Gestionnaires, signal_pendant_une_attente,
                         ::testing::Combine(::testing::ValuesIn(tous_les_gestionnaires),
                                            ::testing::ValuesIn(attentes)),
                         veldarix::nom_de_cas{});

TEST_P(signal_pendant_une_attente, le_lancement_s_arrete_la) {
    const attente_au_demarrage& a = attente();
    if (a.reglages_serveur) {
        QByteArray octets(288, '\0');
        octets[0] = a.reglages_serveur->first;
        octets[32] = a.reglages_serveur->second;
        ecrit(fichier_reglages_serveur(), octets);
    } else {
        ecrit(preferences(), "un fichier à la place du dossier");
    }
    const QByteArray reglages_avant = lit(fichier_reglages_serveur());
    QStringList arguments = a.arguments;
    if (arguments.front() == QLatin1String(nom_etat)) {
        arguments.front() = racine.filePath(arguments.front());
        ecrit(arguments.front(), reglages(0, "0", "<unique_tf_entree_mono>111</unique_tf_entree_mono>\n"));
    }
    demarre_avec({}, arguments);
    const std::vector<bureau_x11::fenetre> vues = attend_fenetres(a.fenetres);
    ASSERT_EQ(vues.size(), a.fenetres) << programme.readAllStandardError().toStdString();
    // The window it waits in, on top, painted: what the person sees.
    ASSERT_TRUE(attend([&] { return bureau->peinte(vues.back().rect_client); }));
    // A click on the window's background, below its buttons' row: the countdown stops, its gauge goes
    // (its left end shows the background alone), and the window waits for the person's choice.
    if (a.compte_a_rebours) {
        const QRect bout_de_jauge(vues.back().rect_client.topLeft() + QPoint(109, 398), QSize(10, 20));
        clique(vues.back().client, {630, 432});
        ASSERT_TRUE(attend([&] { return !bureau->peinte(bout_de_jauge); }));
        ASSERT_EQ(visibles().size(), a.fenetres) << "the countdown ended before the click";
    }
    bureau->photographie(
        (veldarix::test::dossier_captures() + QStringLiteral("/signal_pendant_une_attente/%1_%2.png"))
            .arg(QLatin1String(a.nom), QLatin1String(avec_gestionnaire() ? "openbox" : "aucun")));

    ASSERT_EQ(::kill(static_cast<pid_t>(programme.processId()), a.signal), 0);
    ASSERT_TRUE(programme.waitForFinished(20000)) << "the launch went on waiting";
    const QByteArray erreurs = programme.readAllStandardError();
    EXPECT_EQ(programme.exitStatus(), QProcess::NormalExit) << erreurs.toStdString();
    EXPECT_EQ(programme.exitCode(), 0) << erreurs.toStdString();
    EXPECT_EQ(lit(fichier_reglages_serveur()), reglages_avant) << "the server settings changed";
    EXPECT_EQ(QFileInfo::exists(serveur() + QStringLiteral("/Veldarix.version")), a.session_prise)
        << "the launch went further than its wait";
}

} // namespace
