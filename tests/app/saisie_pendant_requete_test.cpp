// A web request holds back the operator's input while the site has not answered, so that its caller
// resumes on the state it left; the server's error window, already on screen when the request starts and
// acting on nothing that caller resumes on, still answers: its "Afficher" menu opens with a click and
// closes from the keyboard, and a click on "Fermer" closes it, with a window manager and without. A server
// error that comes during the request waits for its end, then shows.
//
// The request is the version check of the start-up: it has no window of its own, which would make every
// other window modal-blocked. The error window comes first as the report of an instant command line
// ("veldarix -@"); a plain start then opens the full interface, whose check asks a site that takes the
// request and never answers, and gives up after 2 s.

#include "nom_de_cas.hpp"
#include "programme_sur_bureau.hpp"
#include "tests/support/captures.hpp"

#include <QDir>
#include <QTcpServer>
#include <QTcpSocket>

#include <algorithm>
#include <functional>
#include <iostream>
#include <optional>
#include <string>

namespace {

// In the single error window: its "Fermer" button and the middle of its "Afficher" menu button.
constexpr QPoint fermer_erreur(428, 254);
constexpr QPoint afficher_erreur(345, 255);

// A machine so busy that the check gives up before the window has answered leaves a try that shows
// nothing; the test tries again, up to this many times.
constexpr int essais = 3;

// Whether the program still waits for the site: it has not closed the connection of its request.
bool attend_encore(QTcpSocket& requete) {
    while (requete.waitForReadyRead(0))
        requete.readAll();
    return requete.state() == QAbstractSocket::ConnectedState;
}

// When something the program does came, with respect to its check.
enum class venue { pendant, apres, jamais };

class saisie_pendant_requete : public sous_chaque_gestionnaire<programme_sur_bureau> {
  protected:
    QTcpServer site_muet;
    QProcess second;
    QTcpSocket* requete = nullptr;
    xcb_window_t erreur = 0;

    void TearDown() override {
        if (second.state() != QProcess::NotRunning) {
            second.kill();
            second.waitForFinished(5000);
        }
        sous_chaque_gestionnaire<programme_sur_bureau>::TearDown();
    }

    bool erreur_affichee() const {
        const std::vector<bureau_x11::fenetre> vues = visibles();
        return std::any_of(vues.begin(), vues.end(),
                           [this](const bureau_x11::fenetre& f) { return f.client == erreur; });
    }

    // Waits for the condition while the program waits for the site, then, if it gave up first, for a
    // while longer.
    venue attend_pendant(const std::function<bool()>& condition) const {
        bool vue = false;
        attend(
            [&] {
                vue = condition();
                return vue || !attend_encore(*requete);
            },
            30000);
        if (vue && attend_encore(*requete))
            return venue::pendant;
        return attend(condition, 10000) ? venue::apres : venue::jamais;
    }

    // The report on screen, the full interface opened by a plain start, its check begun: a server error
    // comes, and the report is answered. Returns what came only once the check had given up; nothing
    // when all of it came within the check (or never, a failure).
    std::optional<std::string> essaie() {
        erreurs_en_message_simple();
        ecrit(preferences() + QStringLiteral("/erreur.txt"),
              QStringLiteral("LLe paramètre de ligne de commande suivant a été trouvé\u00A0:\n -z\nmais n'a "
                             "pas pu être interprété\u00A0!")
                  .toUtf8());
        demarre_avec(reglages(4, "0,1,4"), {QStringLiteral("-@")});
        const std::vector<bureau_x11::fenetre> debut = attend_fenetres(1);
        if (debut.size() != 1u) {
            ADD_FAILURE() << "no report; " << programme.readAllStandardError().toStdString();
            return std::nullopt;
        }
        erreur = debut.front().client;

        demarre_sur_affichage(second, QStringLiteral(VELDARIX_EXECUTABLE), {});
        if (!site_muet.waitForNewConnection(30000)) {
            ADD_FAILURE() << "no version check";
            return std::nullopt;
        }
        requete = site_muet.nextPendingConnection();
        depose_instruction_erronee(QStringLiteral("erronee.txt"));

        struct etape {
            std::function<void()> action;
            std::function<bool()> faite;
            const char* quoi;
        };
        const qint64 pid = programme.processId();
        const etape etapes[] = {
            {[&] { clique(erreur, afficher_erreur); }, [&] { return bureau->popup_ouvert(pid); },
             "the \"Afficher\" menu opened"},
            {[&] { touche(QStringLiteral("Escape")); }, [&] { return !bureau->popup_ouvert(pid); },
             "Escape closed the menu"},
            {[&] { clique(erreur, fermer_erreur); }, [&] { return !erreur_affichee(); },
             "the click on \"Fermer\" was taken"},
            {[] {}, [&] { return QDir(instructions()).isEmpty(QDir::Files | QDir::Hidden); },
             "the server took the erroneous file"},
        };
        for (const etape& e : etapes) {
            e.action();
            switch (attend_pendant(e.faite)) {
            case venue::pendant:
                break;
            case venue::apres:
                return e.quoi;
            case venue::jamais:
                ADD_FAILURE() << "not so during the check, nor after: " << e.quoi;
                return std::nullopt;
            }
        }

        const venue montree = attend_pendant([this] { return erreur_affichee(); });
        EXPECT_TRUE(montree == venue::apres) << "the error that came during the check showed "
                                             << (montree == venue::pendant ? "before its end" : "never");
        EXPECT_TRUE(bureau->attend_peinture({erreur})) << ecran();
        bureau->photographie(
            (veldarix::test::dossier_captures() + QStringLiteral("/saisie_pendant_requete/%1.png"))
                .arg(avec_gestionnaire() ? QStringLiteral("openbox") : QStringLiteral("aucun")));
        return std::nullopt;
    }
};

INSTANTIATE_TEST_SUITE_P(Gestionnaires, saisie_pendant_requete, ::testing::ValuesIn(tous_les_gestionnaires),
                         veldarix::nom_de_cas{});

TEST_P(saisie_pendant_requete, erreur_repond_pendant_la_verification) {
    ASSERT_TRUE(site_muet.listen(QHostAddress::LocalHost));
    racine_site = QStringLiteral("http://127.0.0.1:%1/").arg(site_muet.serverPort());
    std::vector<std::string> trop_tard;
    for (int essai = 0; essai < essais; ++essai) {
        const std::optional<std::string> apres = essaie();
        if (HasFailure())
            return;
        ASSERT_TRUE(second.waitForFinished(20000));
        EXPECT_EQ(second.exitCode(), 0) << second.readAllStandardError().toStdString();
        if (!apres)
            return;
        trop_tard.push_back(*apres);
        std::cerr << "the check gave up on the site before this came: " << *apres << "; trying again\n";
        programme.terminate();
        ASSERT_TRUE(programme.waitForFinished(20000));
    }
    ADD_FAILURE() << "in each try, the check gave up on the site before that came: "
                  << ::testing::PrintToString(trop_tard);
}

} // namespace
