// The table of every window the program opens (tableau_des_fenetres.hpp), walked under no window manager and
// under those of the desktops: one entry per window manager, two starts of the program (the server alone by
// "veldarix -w", then the full interface), every row walked in turn. For each row: the window opens above the
// window it belongs to, inside the available area, where its row places it; the keyboard is in it when it
// takes the keyboard, else still in the window the user was in; minimised as the window manager minimises
// (its window list, or its own key), the program goes along and comes back as it stood; closed, it gives the
// keyboard where its row says, and the next keys typed reach what they are meant for. A failed check names
// its row and the walk goes on, from the state a fallback brings back. A picture of each row, and of each
// minimised program, is written under captures/app/tableau/<window manager>.

#include "nom_de_cas.hpp"
#include "programme_sur_bureau.hpp"
#include "tableau_des_fenetres.hpp"
#include "tests/support/captures.hpp"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegion>
#include <QTcpServer>

#include <algorithm>
#include <iostream>
#include <map>
#include <sstream>
#include <string>

namespace {

using namespace veldarix::tableau;

// A window beside another stands no further from it than this.
constexpr int ecart_a_cote = 40;

// The window manager's own key that minimises the window that has the keyboard, where it binds one.
const char* touche_minimise(gestionnaire g) {
    switch (g) {
    case gestionnaire::xfwm4:
        return "alt+F9";
    case gestionnaire::metacity:
        return "super+h";
    default:
        return nullptr;
    }
}

QStringList mots(const char* liste) {
    return QString::fromUtf8(liste).split(u' ', Qt::SkipEmptyParts);
}

class marche_des_fenetres : public programme_sur_bureau {
  protected:
    // The program started again by a row and not waited for: its windows count among the program's.
    QProcess second;
    // A site that takes every request and never answers: each waits for its time-out.
    QTcpServer site_muet;
    xcb_window_t principale = 0;
    std::map<role, xcb_window_t> noms;
    int rang = 0;
    int erreurs_deposees = 0;

    std::vector<bureau_x11::fenetre> visibles() const override {
        std::vector<qint64> pids = {programme.processId()};
        if (second.state() != QProcess::NotRunning)
            pids.push_back(second.processId());
        return bureau->fenetres_visibles(pids);
    }

    void TearDown() override {
        if (second.state() != QProcess::NotRunning) {
            second.kill();
            second.waitForFinished(5000);
        }
        programme_sur_bureau::TearDown();
    }

    std::vector<xcb_window_t> clients() const {
        std::vector<xcb_window_t> ids;
        for (const bureau_x11::fenetre& f : visibles())
            ids.push_back(f.client);
        return ids;
    }

    bool sur_ecran(xcb_window_t f) const { return f != 0 && !rect_client(f).isEmpty(); }

    xcb_window_t par_titre(const QString& titre) const {
        const std::optional<bureau_x11::fenetre> vue = titree(titre);
        return vue ? vue->client : 0;
    }

    xcb_window_t fenetre(role r) const {
        switch (r) {
        case role::aucune:
            return 0;
        case role::principale:
            return principale;
        case role::sortie:
            return par_titre(titre_sortie);
        case role::flottante:
            return par_titre(titre_flottante);
        default: {
            const auto nommee = noms.find(r);
            return nommee != noms.end() ? nommee->second : 0;
        }
        }
    }

    QPoint point(const geste& g) const {
        const QRect client = rect_client(fenetre(g.r));
        switch (g.a) {
        case depuis::haut:
            return g.point;
        case depuis::volet:
            return g.point + QPoint(0, client.height() - 400);
        case depuis::bas:
            return {g.point.x(), client.height() - g.point.y()};
        }
        return g.point;
    }

    // A text of the table, {dossier} standing for the test's folder.
    QString dans_le_dossier(const char* texte) const {
        return QString::fromUtf8(texte).replace(QStringLiteral("{dossier}"), racine.path());
    }

    void tape(const char* liste) const {
        QStringList arguments = mots(liste);
        arguments.prepend(QStringLiteral("key"));
        xdotool(arguments);
    }

    // The program's windows on screen besides those known, from the bottom of the stack to its top. A window
    // manager shows a window once it has framed it, or decided to draw no frame (metacity, for a window that
    // asks for none).
    std::vector<xcb_window_t> nouvelles(const std::vector<xcb_window_t>& connues) const {
        std::vector<xcb_window_t> venues;
        for (const bureau_x11::fenetre& v : visibles())
            if (std::find(connues.begin(), connues.end(), v.client) == connues.end())
                venues.push_back(v.client);
        return venues;
    }

    // The top one of the program's new windows, once one is on screen; 0 when none comes.
    xcb_window_t nouvelle(const std::vector<xcb_window_t>& connues, int attente_ms = 30000) const {
        xcb_window_t vue = 0;
        attend(
            [&] {
                const std::vector<xcb_window_t> venues = nouvelles(connues);
                return (vue = venues.empty() ? 0 : venues.back()) != 0;
            },
            attente_ms);
        return vue;
    }

    // One gesture of a road; false, with the reason, when it could not be made.
    ::testing::AssertionResult fait(const geste& g, std::vector<xcb_window_t>& connues) {
        const qint64 pid = programme.processId();
        switch (g.s) {
        case geste::menu: {
            // Alt+F in the main window, until its menu opens (a busy program may take its time).
            bool ouvert = false;
            for (int essai = 0; essai < 5 && !ouvert; ++essai) {
                donne_clavier(principale);
                tape("alt+f");
                ouvert = attend([&] { return bureau->popup_ouvert(pid); }, 2000);
            }
            if (!ouvert)
                return ::testing::AssertionFailure() << "the menus did not open";
            tape_dans_les_menus(mots(g.quoi));
            if (!attend([&] { return !bureau->popup_ouvert(pid); }, 5000))
                return ::testing::AssertionFailure() << "the menu did not close";
            break;
        }
        case geste::touches:
            tape(g.quoi);
            break;
        case geste::texte:
            xdotool({QStringLiteral("type"), dans_le_dossier(g.quoi)});
            break;
        case geste::chemin:
            choisit_chemin(fenetre(g.r), dans_le_dossier(g.quoi));
            break;
        case geste::clic:
            if (!sur_ecran(fenetre(g.r)))
                return ::testing::AssertionFailure() << "no window to click into";
            clique(fenetre(g.r), point(g));
            break;
        case geste::appui: {
            if (!sur_ecran(fenetre(g.r)))
                return ::testing::AssertionFailure() << "no window to press in";
            const QPoint p = point(g);
            xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), QString::number(fenetre(g.r)),
                     QString::number(p.x()), QString::number(p.y()), QStringLiteral("mousedown"),
                     QStringLiteral("1")});
            break;
        }
        case geste::relache:
            xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
            break;
        case geste::popup:
            if (!attend([&] { return bureau->popup_ouvert(pid); }, 5000))
                return ::testing::AssertionFailure() << "no pop-up menu";
            break;
        case geste::depot:
            if (!attend([this] { return QDir(instructions()).exists(); }, 30000))
                return ::testing::AssertionFailure() << "no server folder";
            depose_instruction_erronee(QStringLiteral("mauvais%1.txt").arg(++erreurs_deposees));
            break;
        case geste::lance: {
            QStringList arguments = mots(g.quoi);
            arguments.replaceInStrings(QStringLiteral("{dossier}"), racine.path());
            lance_sur_affichage(QStringLiteral(VELDARIX_EXECUTABLE), arguments);
            break;
        }
        case geste::lance_ne:
            demarre_sur_affichage(second, QStringLiteral(VELDARIX_EXECUTABLE), mots(g.quoi));
            if (!second.waitForStarted(5000))
                return ::testing::AssertionFailure() << "the second start did not start";
            break;
        case geste::attend: {
            const xcb_window_t par_son_titre = g.r == role::sortie      ? attend_titree(titre_sortie)
                                               : g.r == role::flottante ? attend_titree(titre_flottante)
                                                                        : 0;
            if (g.r == role::sortie || g.r == role::flottante) {
                if (par_son_titre == 0)
                    return ::testing::AssertionFailure() << "the window on the way did not come";
                connues.push_back(par_son_titre);
                break;
            }
            // The first to come of the program's new windows, the lowest once the window manager has framed
            // them all: another may have come over it meanwhile (the table preview's alert).
            xcb_window_t venue = 0;
            const auto plus_basse = [&] {
                const std::vector<xcb_window_t> venues = nouvelles(connues);
                return (venue = venues.empty() ? 0 : venues.front()) != 0;
            };
            if (attend(plus_basse, 30000)) {
                laisse_faire_le_gestionnaire();
                plus_basse();
            }
            if (venue == 0)
                return ::testing::AssertionFailure() << "the window on the way did not come";
            noms[g.r] = venue;
            connues.push_back(venue);
            // What is typed next is meant for it, once it has the keyboard, or for the window that came over
            // it and took the keyboard (the table preview's alert).
            attend(
                [&] {
                    const std::vector<xcb_window_t> venues = nouvelles(connues);
                    return bureau->focus() == venue ||
                           std::find(venues.begin(), venues.end(), bureau->focus()) != venues.end();
                },
                5000);
            break;
        }
        case geste::ferme:
            bureau->demande_fermeture(fenetre(g.r));
            break;
        case geste::part:
            if (!attend([&] { return !sur_ecran(fenetre(g.r)); }, 30000))
                return ::testing::AssertionFailure() << "the window did not go";
            break;
        case geste::montre_la_ligne_de_commande: {
            // The server settings: errors as simple messages, the command line of each launch shown.
            QByteArray reglages_serveur(288, '\0');
            reglages_serveur[0] = 5;
            reglages_serveur[8] = 3;
            reglages_serveur[32] = 1;
            ecrit(preferences() + QStringLiteral("/Veldarix_6.1_0_server.prefs"), reglages_serveur);
            break;
        }
        }
        return ::testing::AssertionSuccess();
    }

    ::testing::AssertionResult fait_tous(const std::vector<geste>& gestes,
                                         std::vector<xcb_window_t>& connues) {
        for (std::size_t i = 0; i < gestes.size(); ++i)
            if (::testing::AssertionResult fait_ = fait(gestes[i], connues); !fait_)
                return fait_ << " (gesture " << i + 1 << "); " << ecran();
        return ::testing::AssertionSuccess();
    }

    // Whether the window stands where its row places it, its frame inside the available area; else where
    // each stands.
    ::testing::AssertionResult en_place(xcb_window_t f, place ou, xcb_window_t par) const {
        std::string constat;
        const auto tenue = [&] {
            const std::vector<bureau_x11::fenetre> vues = visibles();
            const auto de = [&](xcb_window_t w) {
                return std::find_if(vues.begin(), vues.end(),
                                    [w](const bureau_x11::fenetre& v) { return v.client == w; });
            };
            const auto vue = de(f);
            const auto hote = de(par);
            const QRect zone = bureau->zone_disponible();
            if (vue == vues.end()) {
                constat = "the window is not on screen";
                return false;
            }
            const QRect cadre = vue->rect_visible;
            constat = "framed at " + en_texte(cadre) + ", the available area " + en_texte(zone);
            if (!zone.contains(cadre))
                return false;
            if (ou == place::dans_l_ecran)
                return true;
            if (ou == place::centre_ecran) {
                QRect attendu = cadre;
                attendu.moveCenter(zone.center());
                const QPoint ecart = cadre.topLeft() - attendu.topLeft();
                constat += ", where " + en_texte(attendu) + " was expected";
                return std::abs(ecart.x()) <= ecart_permis_x && std::abs(ecart.y()) <= ecart_permis_y;
            }
            if (hote == vues.end()) {
                constat += ", the window it is placed by is not on screen";
                return false;
            }
            constat += ", the window it is placed by at " + en_texte(hote->rect_visible);
            switch (ou) {
            case place::centree: {
                QRect attendu = cadre.translated(hote->rect_client.center() - vue->rect_client.center());
                attendu.moveTopLeft(dans_la_zone(attendu, zone));
                const QPoint ecart = cadre.topLeft() - attendu.topLeft();
                constat += ", where " + en_texte(attendu) + " was expected";
                return std::abs(ecart.x()) <= ecart_permis_x && std::abs(ecart.y()) <= ecart_permis_y;
            }
            case place::dessus:
                return cadre.intersects(hote->rect_visible);
            case place::a_cote:
                return cadre.adjusted(-ecart_a_cote, -ecart_a_cote, ecart_a_cote, ecart_a_cote)
                    .intersects(hote->rect_visible);
            default:
                return true;
            }
        };
        if (attend(tenue, 10000))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << constat << "; " << ecran();
    }

    static int echecs() {
        return ::testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
    }

    void photographie_ligne(const char* nom, const char* etape = nullptr) {
        const QString dossier = veldarix::test::dossier_captures() + QStringLiteral("/tableau/") +
                                QString::fromStdString(::testing::PrintToString(sous()));
        QString fichier = QStringLiteral("%1_%2").arg(rang, 2, 10, QLatin1Char('0')).arg(QLatin1String(nom));
        if (etape != nullptr)
            fichier += u'_' + QLatin1String(etape);
        bureau->photographie(dossier + u'/' + fichier + QStringLiteral(".png"));
    }

    // Whether the available area shows nothing but the program's windows on screen, the rest of one colour.
    bool rien_d_autre_a_l_ecran() const {
        const QImage vue = bureau->ecran();
        QRegion reste(bureau->zone_disponible());
        for (const bureau_x11::fenetre& v : visibles())
            reste -= v.rect_cadre;
        std::optional<QRgb> fond;
        for (const QRect& r : reste)
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x) {
                    const QRgb point = vue.pixel(x, y);
                    if (!fond)
                        fond = point;
                    else if (point != *fond)
                        return false;
                }
        return true;
    }

    // The process whose window that is.
    qint64 pid_de(xcb_window_t f) const {
        if (second.state() != QProcess::NotRunning) {
            const std::vector<bureau_x11::fenetre> siennes = bureau->fenetres_visibles(second.processId());
            if (std::any_of(siennes.begin(), siennes.end(),
                            [f](const bureau_x11::fenetre& v) { return v.client == f; }))
                return second.processId();
        }
        return programme.processId();
    }

    // Whether KWin hides that window of its own accord, now or soon. It hides a utility window (the output
    // window, which floats in front of the main window) while the window that has the keyboard is neither the
    // window the utility floats in front of nor floats in front of it through a chain of such windows (a
    // question on the output window): the error history, which floats in front of none, or its question. It
    // does so once it is done with the window that took the keyboard, or later.
    bool kwin_la_cache(xcb_window_t f) const {
        if (sous() != gestionnaire::kwin || !bureau->utilitaire(f))
            return false;
        const xcb_window_t hote = bureau->devant(f);
        for (xcb_window_t w = bureau->focus(); w != 0; w = bureau->devant(w))
            if (w == hote)
                return false;
        return true;
    }

    // Whether KWin keeps that window hidden of its own accord now: it takes the window out of the task bars
    // as it hides it, which a window minimised is not.
    bool cachee_par_kwin(xcb_window_t f) const { return kwin_la_cache(f) && bureau->hors_des_barres(f); }

    // The program's windows on screen to see drawn before a picture, but one KWin hides of its own accord,
    // which may go while the picture waits.
    std::vector<xcb_window_t> a_peindre() const {
        std::vector<xcb_window_t> ids = clients();
        std::erase_if(ids, [this](xcb_window_t f) { return kwin_la_cache(f); });
        return ids;
    }

    // The window minimised as the window manager minimises, by its own key when the window has the keyboard
    // and the window manager binds one, else by its window list: the program goes along (a companion, a
    // question), or the window alone (a server's window), off the screen; the entry of the window that had
    // the keyboard (or the road its row gives) brings it back, every window where it stood and the keyboard
    // where it was.
    void minimise_et_restaure(const ligne_fenetre& l, xcb_window_t f) {
        const qint64 pid = pid_de(f);
        std::map<xcb_window_t, QRect> places;
        for (const bureau_x11::fenetre& v : bureau->fenetres_visibles(pid))
            places[v.client] = v.rect_cadre;
        const xcb_window_t clavier = bureau->focus();
        const auto deplacees = [&] {
            std::string ecarts;
            const std::vector<bureau_x11::fenetre> vues = visibles();
            for (const auto& [client, cadre] : places) {
                const auto vue = std::find_if(vues.begin(), vues.end(), [&](const bureau_x11::fenetre& v) {
                    return v.client == client;
                });
                const QRect vu = vue != vues.end() ? vue->rect_cadre : QRect();
                if (vu != cadre && !(vu.isEmpty() && cachee_par_kwin(client)))
                    ecarts += "window " + std::to_string(client) + " framed at " +
                              (vu.isEmpty() ? "nowhere" : en_texte(vu)) + ", it stood at " + en_texte(cadre) +
                              ". ";
            }
            return ecarts;
        };
        // A window manager's key, like its button, minimises only a window it offers to minimise, and not a
        // question or a dialog (xfwm4 holds the keyboard a while after refusing one); its window list (a task
        // bar) asks all the same, and a window manager may refuse.
        const bool offert = bureau->offre(f, "_NET_WM_ACTION_MINIMIZE");
        const char* raccourci = touche_minimise(sous());
        const bool par_la_touche = raccourci != nullptr && clavier == f && offert && !bureau->modale(f);
        const char* par = par_la_touche ? raccourci : "the window list";
        if (par_la_touche)
            tape(raccourci);
        else
            xdotool({QStringLiteral("windowminimize"), QString::number(f)});
        laisse_faire_le_gestionnaire();
        if (!attend([&] { return !sur_ecran(f); }, 3000)) {
            // Refused by a window manager that offers no minimise for it (KWin, for a window that floats in
            // front of another), or by xfwm4, which minimises no window that asks for no minimise button (a
            // question, a dialog): nothing moves.
            if (!offert || sous() == gestionnaire::xfwm4) {
                EXPECT_EQ(deplacees(), "") << l.nom << ": refused a minimise, and yet; " << ecran();
                std::cout << "[ ligne    ] " << l.nom << ": the window manager refused to minimise it"
                          << std::endl;
                return;
            }
            ADD_FAILURE() << l.nom << ": the window manager did not minimise it (" << par << "); " << ecran();
            return;
        }
        if (l.emporte) {
            EXPECT_TRUE(attend([&] { return bureau->fenetres_visibles(pid).empty(); }, 10000))
                << l.nom << ": minimised by " << par << ", it went alone; " << ecran();
        }
        const QRect ou_elle_etait = places[f];
        if (!l.emporte) {
            laisse_faire_le_gestionnaire();
            places.erase(f);
            EXPECT_EQ(deplacees(), "")
                << l.nom << ": minimised by " << par << ", it took others along; " << ecran();
            places[f] = QRect();
        }
        laisse_faire_le_gestionnaire();
        // Once a window manager that shows the minimise (openbox shrinks the frames) has done so.
        attend([this] { return rien_d_autre_a_l_ecran(); }, 3000);
        photographie_ligne(l.nom, "minimise");
        xcb_window_t attendu = clavier;
        if (!l.retour.empty()) {
            std::vector<xcb_window_t> connues = clients();
            EXPECT_TRUE(fait_tous(l.retour, connues)) << l.nom;
            attendu = f;
        } else {
            // The entry of the window that had the keyboard, as a task bar activates it, where minimising
            // took the program along; else its own.
            const xcb_window_t entree = l.emporte ? clavier : f;
            xdotool({QStringLiteral("windowactivate"), QString::number(entree)});
            attendu = entree;
        }
        // Back where it stood, as the user sees it once the window manager has shown it again (openbox
        // grows its frame from the bottom of the screen a while): clicked before, the click misses it.
        places[f] = ou_elle_etait;
        EXPECT_TRUE(
            attend([&] { return deplacees().empty() && sur_ecran(f) && bureau->focus() == attendu; }, 10000))
            << l.nom << ": brought back, " << deplacees() << "the window "
            << (sur_ecran(f) ? "on screen" : "not on screen") << ", the keyboard in window "
            << bureau->focus() << ", not in " << attendu << "; " << ecran();
        laisse_faire_le_gestionnaire();
    }

    // What the next keys must bring.
    void suite(const ligne_fenetre& l) {
        std::vector<xcb_window_t> avant = clients();
        const xcb_window_t cible = fenetre(l.de);
        QImage image_avant;
        if (l.attendu == preuve::copie)
            bureau->prend_presse_papier();
        const xcb_window_t presse_papier_avant = bureau->presse_papier();
        if (l.attendu == preuve::change) {
            EXPECT_TRUE(bureau->attend_peinture({cible})) << "before the next keys; " << ecran();
            image_avant = bureau->ecran().copy(rect_client(cible));
        }
        EXPECT_TRUE(fait_tous(l.suite, avant));
        switch (l.attendu) {
        case preuve::aucune:
            return;
        case preuve::vient: {
            // The output window, or its floating twin, may come back by itself with its pane as the window
            // closes (the create-one pane once its question is answered), as the keys are typed: the keys
            // bring another.
            xcb_window_t venue = 0;
            attend(
                [&] {
                    for (const bureau_x11::fenetre& v : visibles()) {
                        if (std::find(avant.begin(), avant.end(), v.client) != avant.end())
                            continue;
                        if (v.titre == titre_sortie || v.titre == titre_flottante)
                            avant.push_back(v.client);
                        else
                            venue = v.client;
                    }
                    return venue != 0;
                },
                10000);
            EXPECT_NE(venue, 0u)
                << "the next keys brought no window: they did not reach what they were meant for; "
                << ecran();
            if (venue == 0) {
                photographie_ligne(l.nom, "suite");
                return;
            }
            noms[role::ligne] = venue;
            EXPECT_TRUE(fait_tous(l.apres_suite, avant));
            EXPECT_TRUE(attend([&] { return !sur_ecran(venue); }, 10000))
                << "the window the next keys brought stayed; " << ecran();
            return;
        }
        case preuve::change:
            EXPECT_TRUE(
                attend([&] { return bureau->ecran().copy(rect_client(cible)) != image_avant; }, 10000))
                << "the next keys changed nothing in window " << cible
                << ": they did not reach what they were "
                << "meant for; " << ecran();
            return;
        case preuve::part:
            EXPECT_TRUE(attend([&] { return !sur_ecran(cible); }, 10000))
                << "the next keys did not close window " << cible << "; " << ecran();
            return;
        case preuve::copie:
            EXPECT_TRUE(attend([&] { return bureau->presse_papier() != presse_papier_avant; }, 10000))
                << "the next keys copied nothing: they did not reach what they were meant for; " << ecran();
            return;
        }
    }

    // Back to the known state whatever the row left: no button held, no menu open, no window of the program
    // but the main window and the output window, the keyboard in the main window.
    void remise() {
        xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
        if (second.state() != QProcess::NotRunning && !second.waitForFinished(15000)) {
            ADD_FAILURE() << "the second start did not end";
            second.kill();
            second.waitForFinished(5000);
        }
        for (int essai = 0; essai < 12; ++essai) {
            if (bureau->popup_ouvert(programme.processId())) {
                tape("Escape");
                attend([&] { return !bureau->popup_ouvert(programme.processId()); }, 2000);
                continue;
            }
            if (principale != 0 && !sur_ecran(principale))
                xdotool({QStringLiteral("windowactivate"), QString::number(principale)});
            const std::vector<bureau_x11::fenetre> vues = visibles();
            auto reste = std::find_if(vues.rbegin(), vues.rend(), [this](const bureau_x11::fenetre& v) {
                return v.client != principale && v.titre != titre_sortie;
            });
            if (reste == vues.rend())
                break;
            const xcb_window_t f = reste->client;
            if (reste->titre == titre_flottante) {
                clique(f, {case_flottante_x, rect_client(f).height() - case_flottante_y});
            } else if (principale == 0) {
                // The server-only window: "Poursuivre…", its default button, puts it away.
                donne_clavier(f);
                tape("Return");
            } else if (bureau->focus() == f && essai % 2 == 1) {
                // A question or an alert refuses the request to close: Escape answers it.
                tape("Escape");
            } else {
                bureau->demande_fermeture(f);
            }
            attend([&] { return !sur_ecran(f); }, 3000);
        }
        if (principale != 0 && sur_ecran(principale))
            donne_clavier(principale);
    }

    static constexpr int case_flottante_x = 14;
    static constexpr int case_flottante_y = 66;

    void marche(const ligne_fenetre& l) {
        SCOPED_TRACE(l.nom);
        ++rang;
        const int echecs_avant = echecs();
        QElapsedTimer chrono;
        chrono.start();
        noms.clear();
        std::vector<xcb_window_t> connues = clients();
        const ::testing::AssertionResult chemin = fait_tous(l.chemin, connues);
        const xcb_window_t f = chemin ? nouvelle(connues) : 0;
        if (f == 0) {
            ADD_FAILURE() << l.nom << ": the window did not open"
                          << (chemin ? "; " + ecran()
                                     : std::string(", the road stopped: ") + chemin.message());
            photographie_ligne(l.nom, "absente");
            remise();
            return;
        }
        noms[role::ligne] = f;
        const xcb_window_t proprietaire = fenetre(l.appartient);
        const xcb_window_t clavier = l.prend_le_clavier ? f : proprietaire;
        if (clavier != 0) {
            EXPECT_TRUE(attend([&] { return bureau->focus() == clavier; }, 10000))
                << l.nom << ": once it shows, the keyboard is in window " << bureau->focus() << ", not in "
                << clavier << (l.prend_le_clavier ? ", the window itself" : ", the window the user was in")
                << "; " << ecran();
        }
        EXPECT_TRUE(fait_tous(l.une_fois_la, connues)) << l.nom;
        if (proprietaire != 0) {
            EXPECT_TRUE(attend([&] { return bureau->au_dessus(f, proprietaire); }, 5000))
                << l.nom << ": it stands under the window it belongs to; " << ecran();
        }
        EXPECT_TRUE(en_place(f, l.ou, fenetre(l.place_par))) << l.nom;
        // Every window of the program drawn whole: the row's, and those it uncovered on its way.
        EXPECT_TRUE(bureau->attend_peinture(a_peindre())) << l.nom << "; " << ecran();
        photographie_ligne(l.nom);
        // Kept apart too: the next walk that passes draws over the row's own picture.
        if (echecs() > echecs_avant)
            photographie_ligne(l.nom, "echec");
        if (l.minimisable && avec_gestionnaire())
            minimise_et_restaure(l, f);

        const std::vector<geste>& fermeture = !avec_gestionnaire() && !l.fermeture_sans_gestionnaire.empty()
                                                  ? l.fermeture_sans_gestionnaire
                                                  : l.fermeture;
        EXPECT_TRUE(fait_tous(fermeture, connues)) << l.nom;
        EXPECT_TRUE(attend([&] { return !sur_ecran(f); }, 10000))
            << l.nom << ": it did not close; " << ecran();
        if (l.clavier_apres != role::aucune) {
            // Found again at each look: a window found by its title (the output window, once its floating
            // twin has gone) may not be on screen yet.
            xcb_window_t apres = 0;
            EXPECT_TRUE(attend(
                [&] {
                    apres = fenetre(l.clavier_apres);
                    return bureau->focus() == apres && apres != 0;
                },
                10000))
                << l.nom << ": once it closed, the keyboard is in window " << bureau->focus() << ", not in "
                << apres << "; " << ecran();
        }
        {
            SCOPED_TRACE("the next keys");
            suite(l);
        }
        remise();
        std::cout << "[ ligne    ] " << l.nom << ' ' << chrono.elapsed() << " ms" << std::endl;
    }

    void demarre(depart d) {
        ++rang;
        erreurs_en_message_simple();
        if (d == depart::choix_du_lancement) {
            demarre_avec({}, {QStringLiteral("-w")});
            return;
        }
        ecrit(racine.filePath(QStringLiteral("donnees.txt")), "123\n456\n");
        QByteArray large;
        for (int rangee = 0; rangee < 3; ++rangee) {
            for (int colonne = 0; colonne < 70; ++colonne)
                large += (colonne > 0 ? "\t" : "") + QByteArray::number(rangee * 100 + colonne);
            large += '\n';
        }
        ecrit(racine.filePath(QStringLiteral("large.txt")), large);
        ecrit(racine.filePath(QStringLiteral("existant.veldarix")), "");
        ecrit(racine.filePath(QStringLiteral("etat.veldarix")), reglages(0, "0,1,2"));
        demarre_avec(reglages(
            0, "0,1,2",
            "<unique_tf_entree_mono>400638133393</unique_tf_entree_mono>\n"
            "<transcrire_fichier_cb_previsualiser>True</transcrire_fichier_cb_previsualiser>\n"
            "<transcrire_fichier_popup_delimiteur_origine>1</transcrire_fichier_popup_delimiteur_origine>\n"
            "<transcrire_fichier_tf_numero_colonne>1</transcrire_fichier_tf_numero_colonne>\n"
            "<creer_fichier_tf_gauche>400638</creer_fichier_tf_gauche>\n"
            "<creer_fichier_tf_variable>133393</creer_fichier_tf_variable>\n"
            "<creer_fichier_tf_increment>1</creer_fichier_tf_increment>\n"
            "<creer_fichier_tf_nb_lignes>3</creer_fichier_tf_nb_lignes>\n"));
        principale = attend_titree(titre_principale);
        // The start is over once the self-training window answers Ctrl+? (the menus, and their shortcuts,
        // wait for the end of the splash); its close box hides it again.
        const QString titre = titre_formation;
        if (principale != 0)
            jusqu_a_ce_que([&] { return titree(titre).has_value(); },
                           [&] {
                               donne_clavier(principale);
                               tape("ctrl+question");
                           });
        remise();
    }

    void arrete() {
        programme.terminate();
        if (!programme.waitForFinished(15000)) {
            programme.kill();
            programme.waitForFinished(5000);
        }
        principale = 0;
    }
};

// VELDARIX_LIGNES="nom,nom" walks those rows only: to follow one row's fault run after run.
bool a_marcher(const ligne_fenetre& l) {
    static const QStringList noms = qEnvironmentVariable("VELDARIX_LIGNES").split(u',', Qt::SkipEmptyParts);
    return noms.isEmpty() || noms.contains(QLatin1String(l.nom));
}

using tableau_des_fenetres = sous_chaque_gestionnaire<marche_des_fenetres>;

INSTANTIATE_TEST_SUITE_P(Gestionnaires, tableau_des_fenetres,
                         ::testing::Values(gestionnaire::aucun, gestionnaire::openbox, gestionnaire::metacity,
                                           gestionnaire::xfwm4, gestionnaire::kwin),
                         veldarix::nom_de_cas{});

TEST_P(tableau_des_fenetres, chaque_ligne) {
    ASSERT_TRUE(site_muet.listen(QHostAddress::LocalHost, 0));
    racine_site = QStringLiteral("http://127.0.0.1:%1/").arg(site_muet.serverPort());
    QElapsedTimer chrono;
    chrono.start();
    for (const depart d : {depart::choix_du_lancement, depart::toutes_fonctions}) {
        demarre(d);
        if (d == depart::toutes_fonctions && principale == 0) {
            ADD_FAILURE() << "the main window did not come; "
                          << programme.readAllStandardError().toStdString();
            continue;
        }
        for (const ligne_fenetre& l : lignes_des_fenetres())
            if (l.d == d && a_marcher(l))
                marche(l);
        arrete();
    }
    std::cout << "[ tableau  ] " << ::testing::PrintToString(sous()) << ' ' << chrono.elapsed() << " ms"
              << std::endl;
}

} // namespace
