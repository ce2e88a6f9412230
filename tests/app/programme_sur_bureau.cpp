/*
 * Drives the executable on a private X display as a user would, with or without a window manager,
 * and reads back what is on screen. SetUp brings up the display, the connection in bureau and then
 * the manager, in that order, since each needs the one before; demarre_avec then starts the
 * program, and TearDown undoes it all in reverse. Keys and clicks go out through xdotool, which
 * knows nothing of their effect, so nearly every step is followed by a poll of bureau until the
 * effect shows or a time limit passes. Window lists run from bottom to top, and several searches
 * depend on that order.
 */
#include "programme_sur_bureau.hpp"
#include "tests/support/captures.hpp"

#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <string>

// GoogleTest finds this overload by the argument's type and uses it to name a test's parameter in
// its output, instead of dumping bytes. The switch has no default: a value without a case prints
// nothing.
void PrintTo(gestionnaire g, std::ostream* os) {
    switch (g) {
    case gestionnaire::aucun:
        *os << "aucun";
        return;
    case gestionnaire::openbox:
        *os << "openbox";
        return;
    case gestionnaire::metacity:
        *os << "metacity";
        return;
    case gestionnaire::xfwm4:
        *os << "xfwm4";
        return;
    case gestionnaire::kwin:
        *os << "kwin";
        return;
    }
}

void PrintTo(const cas_ecran& c, std::ostream* os) {
    PrintTo(c.g, os);
    *os << ' ' << c.taille;
}

// Text of a settings file for demarre_avec. onglets and autres go in unescaped, so they must
// already be valid XML content; autres holds whole elements, placed directly under the root.
QByteArray reglages(int contenu, const char* onglets, const QByteArray& autres) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><veldarix>\n"
           "<acceuil_cb_ne_pas_afficher_au_demarrage>True</acceuil_cb_ne_pas_afficher_au_demarrage>\n"
           "<main_contenu>" +
           QByteArray::number(contenu) + "</main_contenu>\n<onglets_contenu>" + onglets +
           "</onglets_contenu>\n" + autres + "</veldarix>\n";
}

void programme_sur_bureau::SetUp() {
    // Set before the base SetUp, which hands it to Xvfb: a size of "1920x1200" becomes
    // "1920x1200x24".
    ecran_xvfb = QLatin1String(taille_ecran()) + QStringLiteral("x24");
    processus_sur_affichage::SetUp();
    // A failed ASSERT in the base SetUp only returns from that function, so without this check the
    // code below would go on with no display.
    if (HasFatalFailure() || IsSkipped())
        return;
    bureau = std::make_unique<bureau_x11>(affichage);
    ASSERT_TRUE(bureau->connecte());
    if (avec_gestionnaire())
        demarre_gestionnaire(sous());
}

// Starts the manager, and a session bus before it where it needs one, then returns only when the
// manager both is in place and answers. The ASSERTs leave this function alone; a caller that goes
// on to use the manager has to look at HasFatalFailure itself.
void programme_sur_bureau::demarre_gestionnaire(gestionnaire g) {
    prepare_dossiers();
    QProcessEnvironment env = environnement_affichage();
    QString commande;
    QStringList arguments;
    switch (g) {
    case gestionnaire::aucun:
        return;
    case gestionnaire::openbox:
        commande = QStringLiteral("openbox");
        break;
    case gestionnaire::metacity:
        // Without compositing, so that a picture of the root window shows what is on screen.
        commande = QStringLiteral("metacity");
        arguments = {QStringLiteral("--no-composite"), QStringLiteral("--sm-disable")};
        break;
    case gestionnaire::xfwm4:
        commande = QStringLiteral("xfwm4");
        arguments = {QStringLiteral("--compositor=off")};
        break;
    case gestionnaire::kwin:
        commande = QStringLiteral("kwin_x11");
        // Without compositing too; its settings and caches go to the test's home.
        env.insert(QStringLiteral("KWIN_COMPOSE"), QStringLiteral("N"));
        bureau->gestionnaire_sans_zone_ni_cadre_d_avance();
        break;
    }
    // xfwm4 reads its settings through the session bus (xfconfd), and KWin serves and uses several there:
    // one of the test's own, as a desktop session has.
    if (g == gestionnaire::xfwm4 || g == gestionnaire::kwin) {
        bus_de_session.setProcessEnvironment(env);
        bus_de_session.start(
            QStringLiteral("dbus-daemon"),
            {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address")});
        ASSERT_TRUE(bus_de_session.waitForStarted(5000));
        QByteArray adresse;
        // The address may arrive in pieces, so the output is gathered until its line is complete.
        // waitForReadyRead is also what makes QProcess read the pipe, as no event loop runs here.
        ASSERT_TRUE(attend([&] {
            bus_de_session.waitForReadyRead(50);
            adresse += bus_de_session.readAllStandardOutput();
            return adresse.contains('\n');
        })) << "the session bus did not start";
        // The address goes only into the manager's environment; laisse_faire_le_gestionnaire takes
        // it back from there to reach the same bus.
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QString::fromUtf8(adresse.trimmed()));
    }
    gestionnaire_fenetres.setProcessEnvironment(env);
    gestionnaire_fenetres.start(commande, arguments);
    ASSERT_TRUE(gestionnaire_fenetres.waitForStarted(5000)) << commande.toStdString() << " did not start";
    ASSERT_TRUE(attend([this] { return bureau->gestionnaire_en_place(); }))
        << gestionnaire_fenetres.readAllStandardError().toStdString();
    // Until it has started, a window manager drops what it is asked: windows shown then would never be
    // framed.
    ASSERT_TRUE(attend([this] { return bureau->synchronise_gestionnaire(200); }))
        << commande.toStdString() << " does not answer";
}

void programme_sur_bureau::TearDown() {
    // A test may have stopped it.
    if (gestionnaire_fenetres.state() != QProcess::NotRunning)
        ::kill(static_cast<pid_t>(gestionnaire_fenetres.processId()), SIGCONT);
    // Those that depend on others go first: the program, then the manager that frames its windows,
    // then the bus the manager talks over. One that ignores terminate for 10 s is killed, and the
    // second wait collects it.
    for (QProcess* p : {&programme, &gestionnaire_fenetres, &bus_de_session}) {
        if (p->state() != QProcess::NotRunning) {
            p->terminate();
            if (!p->waitForFinished(10000))
                p->kill();
            p->waitForFinished(5000);
        }
    }
    // The connection is dropped while the X server still runs; the base class stops Xvfb next.
    bureau.reset();
    processus_sur_affichage::TearDown();
}

// The settings are written before the start, so that the program finds them when it first reads
// them. With empty settings nothing is written, and whatever file an earlier run in the same test
// left stays.
void programme_sur_bureau::demarre_avec(const QByteArray& reglages_precedents, const QStringList& arguments) {
    if (!reglages_precedents.isEmpty())
        ecrit(preferences() + QStringLiteral("/Veldarix_6.1_0.prefs"), reglages_precedents);
    demarre_sur_affichage(programme, QStringLiteral(VELDARIX_EXECUTABLE), arguments);
    ASSERT_TRUE(programme.waitForStarted(5000));
}

std::vector<bureau_x11::fenetre> programme_sur_bureau::visibles() const {
    return bureau->fenetres_visibles(programme.processId());
}

// Waits for the exact number of windows, each with the framing expected of it, because a window
// can be seen before its manager has framed it. On a timeout the last list seen is returned all
// the same, so the caller must check it.
std::vector<bureau_x11::fenetre> programme_sur_bureau::attend_fenetres(std::size_t nombre,
                                                                       int attente_ms) const {
    std::vector<bureau_x11::fenetre> vues;
    attend(
        [&] {
            vues = visibles();
            return vues.size() == nombre &&
                   std::all_of(vues.begin(), vues.end(),
                               [this](const bureau_x11::fenetre& f) { return f.encadree() == encadrees(); });
        },
        attente_ms);
    return vues;
}

// The point is relative to the window's client area. X gives a click to the topmost window at that
// place, so the click waits up to 5 s for the point to be clear, and is not made at all if it
// stays covered.
void programme_sur_bureau::clique(xcb_window_t fenetre, QPoint point) const {
    if (!attend([&] { return couvre(fenetre, point) == 0; }, 5000)) {
        ADD_FAILURE() << "the point " << point.x() << ',' << point.y() << " of window " << fenetre
                      << " is covered by window " << couvre(fenetre, point) << "; " << ecran();
        return;
    }
    xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), QString::number(fenetre),
             QString::number(point.x()), QString::number(point.y()), QStringLiteral("click"),
             QStringLiteral("1")});
}

// The window of the program that stands over the point, or 0 when there is none. A window that is
// not on screen also gives 0, and windows of other processes are not seen, because visibles looks
// for the program's pid.
xcb_window_t programme_sur_bureau::couvre(xcb_window_t fenetre, QPoint point) const {
    const std::vector<bureau_x11::fenetre> vues = visibles();
    const auto cible = std::find_if(vues.begin(), vues.end(),
                                    [&](const bureau_x11::fenetre& f) { return f.client == fenetre; });
    if (cible == vues.end())
        return 0;
    // A client area at 100,50 and a point at 10,20 give 110,70 on screen. The search starts just
    // after the target, as later entries stand higher, and tests whole frames, since a title bar
    // covers as well.
    const QPoint sur_ecran = cible->rect_client.topLeft() + point;
    const auto dessus = std::find_if(std::next(cible), vues.end(), [&](const bureau_x11::fenetre& f) {
        return f.rect_cadre.contains(sur_ecran);
    });
    return dessus != vues.end() ? dessus->client : 0;
}

// The key goes to whichever window has the keyboard, so callers give it to the right one first.
void programme_sur_bureau::touche(const QString& touches) const {
    xdotool({QStringLiteral("key"), touches});
}

// Opens the menu with Alt+F and types the keys into it. False means that no menu opened within 3 s
// and nothing more was typed; true says only that the keys were sent, as the result of the wait
// for the menu to close is dropped.
bool programme_sur_bureau::menu_de(xcb_window_t principale, const QStringList& touches) const {
    const qint64 pid = programme.processId();
    donne_clavier(principale);
    touche(QStringLiteral("alt+f"));
    if (!attend([&] { return bureau->popup_ouvert(pid); }, 3000))
        return false;
    tape_dans_les_menus(touches);
    attend([&] { return !bureau->popup_ouvert(pid); }, 3000);
    return true;
}

// Makes the gesture up to 10 times, waiting 3 s after each, until the condition holds. It is not
// made when the condition already holds, but it can be made again while its first effect is merely
// late, so a gesture must do no harm when repeated.
bool programme_sur_bureau::jusqu_a_ce_que(const std::function<bool()>& venu,
                                          const std::function<void()>& geste) const {
    for (int essai = 0; essai < 10 && !venu(); ++essai) {
        geste();
        // Any of its windows: they share one event loop.
        if (const std::vector<bureau_x11::fenetre> siennes = visibles(); !siennes.empty())
            bureau->a_tout_traite(siennes.front().client);
        if (attend(venu, 3000))
            return true;
        std::cout << "[ geste    ] made again: what it brings has not come 3 s after the program handled it"
                  << std::endl;
    }
    return venu();
}

void programme_sur_bureau::tape_dans_les_menus(const QStringList& touches) const {
    const qint64 pid = programme.processId();
    for (const QString& t : touches) {
        // Noted before the key, so that a quick change is not missed.
        const std::vector<xcb_window_t> avant = bureau->popups_ouverts(pid);
        touche(t);
        // Left and Right move to another menu, and a key typed too soon would go to the old one.
        // Going from popups {A} to {B}, the moment with none open does not count: the list must be
        // both different and not empty.
        if (t == QStringLiteral("Left") || t == QStringLiteral("Right"))
            attend(
                [&] {
                    const std::vector<xcb_window_t> ouverts = bureau->popups_ouverts(pid);
                    return !ouverts.empty() && ouverts != avant;
                },
                3000);
    }
}

// The one window beside the main one, once it is alone with it. With the main window, ecartee and
// a new window X on screen there are three, so the answer is 0; when ecartee has gone, it is X.
// The main window and ecartee alone also give 0.
xcb_window_t programme_sur_bureau::seule_autre(xcb_window_t principale, xcb_window_t ecartee) const {
    const std::vector<bureau_x11::fenetre> vues = visibles();
    if (vues.size() != 2)
        return 0;
    for (const bureau_x11::fenetre& f : vues)
        if (f.client != principale && f.client != ecartee && f.encadree() == avec_gestionnaire())
            return f.client;
    return 0;
}

// Both conditions are tested in the same poll: the window stands above its owner, and the keyboard
// is in it or, for a window that must not take it, still in the owner.
bool programme_sur_bureau::ouverte_devant(xcb_window_t fenetre, xcb_window_t proprietaire,
                                          bool prend_le_clavier) const {
    const xcb_window_t clavier = prend_le_clavier ? fenetre : proprietaire;
    return attend([&] { return bureau->au_dessus(fenetre, proprietaire) && bureau->focus() == clavier; });
}

// Does not stop at the first match, so that among several new windows the topmost is returned; 0
// when there is none.
xcb_window_t programme_sur_bureau::nouvelle_parmi(const std::vector<bureau_x11::fenetre>& vues,
                                                  const std::vector<xcb_window_t>& connues) const {
    xcb_window_t vue = 0;
    for (const bureau_x11::fenetre& f : vues)
        if (std::find(connues.begin(), connues.end(), f.client) == connues.end() &&
            f.encadree() == avec_gestionnaire())
            vue = f.client;
    return vue;
}

// An empty rectangle means that the window is not on screen; choisit_chemin tells by it that the
// dialog has closed.
QRect programme_sur_bureau::rect_client(xcb_window_t fenetre) const {
    const std::vector<bureau_x11::fenetre> vues = visibles();
    const auto vue = std::find_if(vues.begin(), vues.end(),
                                  [&](const bureau_x11::fenetre& f) { return f.client == fenetre; });
    return vue != vues.end() ? vue->rect_client : QRect();
}

::testing::AssertionResult programme_sur_bureau::centree_sur(xcb_window_t fenetre,
                                                             xcb_window_t proprietaire) const {
    // Rewritten at each poll, so that a failure reports the last positions measured.
    std::string constat;
    const auto centree = [&] {
        const std::vector<bureau_x11::fenetre> vues = visibles();
        const auto de = [&](xcb_window_t w) {
            return std::find_if(vues.begin(), vues.end(),
                                [w](const bureau_x11::fenetre& f) { return f.client == w; });
        };
        const auto vue = de(fenetre);
        const auto hote = de(proprietaire);
        if (vue == vues.end() || hote == vues.end()) {
            constat = "the window or the one it belongs to is not on screen";
            return false;
        }
        const QRect zone = bureau->zone_disponible();
        // The frame is moved by the distance between the centres of the two client areas, since a
        // title bar makes a frame uneven. With the owner's centre at 960,600 and the window's at
        // 300,200, it moves by 660,400. The result is then brought into the available area, as a
        // window near an edge cannot be centred.
        QRect attendu = vue->rect_cadre.translated(hote->rect_client.center() - vue->rect_client.center());
        attendu.moveTopLeft(dans_la_zone(attendu, zone));
        const QPoint ecart = vue->rect_cadre.topLeft() - attendu.topLeft();
        constat = "framed at " + en_texte(vue->rect_cadre) + " where " + en_texte(attendu) +
                  " was expected, the window it belongs to at " + en_texte(hote->rect_client) +
                  ", the available area " + en_texte(zone);
        // The real frame must lie wholly in the available area, even when it is within the
        // tolerance of the expected place.
        return zone.contains(vue->rect_cadre) && std::abs(ecart.x()) <= ecart_permis_x &&
               std::abs(ecart.y()) <= ecart_permis_y;
    };
    if (attend(centree, 10000))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << constat << "; " << ecran();
}

// The title must match exactly, and a window whose framing is not yet as expected counts as
// missing.
std::optional<bureau_x11::fenetre> programme_sur_bureau::titree(const QString& titre) const {
    for (const bureau_x11::fenetre& f : visibles())
        if (f.titre == titre && f.encadree() == avec_gestionnaire())
            return f;
    return std::nullopt;
}

QRect programme_sur_bureau::cadre_de(const QString& titre) const {
    const std::optional<bureau_x11::fenetre> vue = titree(titre);
    return vue ? vue->rect_cadre : QRect();
}

// The lookup is stored from inside the condition, so the window returned is the very one that
// ended the wait; 0 after a timeout.
xcb_window_t programme_sur_bureau::attend_titree(const QString& titre, int attente_ms) const {
    std::optional<bureau_x11::fenetre> vue;
    attend([&] { return (vue = titree(titre)).has_value(); }, attente_ms);
    return vue ? vue->client : 0;
}

// Waits for the window to go, for the 20 s attend allows by default, and returns as soon as it is
// not found. It cannot tell a window that closed from one that has not opened yet.
bool programme_sur_bureau::absente(const QString& titre) const {
    return attend([&] { return !titree(titre); });
}

// With --sync, xdotool returns once the window has the focus, so that a key typed next reaches it.
void programme_sur_bureau::donne_clavier(xcb_window_t fenetre) const {
    xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), QString::number(fenetre)});
}

namespace {

// A call over the session bus of those programs, answered: the program named has handled every message it was
// sent before it.
::testing::AssertionResult appel_repondu(const QProcessEnvironment& env, const QString& service,
                                         const QString& objet, const QString& methode) {
    // --print-reply makes dbus-send wait for the answer and fail on an error reply, so exit code 0
    // means answered. The environment must carry the address of the bus.
    QProcess appel;
    appel.setProcessEnvironment(env);
    appel.start(QStringLiteral("dbus-send"), {QStringLiteral("--session"), QStringLiteral("--print-reply"),
                                              QStringLiteral("--dest=") + service, objet, methode});
    if (appel.waitForFinished(30000) && appel.exitStatus() == QProcess::NormalExit && appel.exitCode() == 0)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << service.toStdString()
           << " did not answer over the session bus: " << appel.readAllStandardError().toStdString();
}

} // namespace

void programme_sur_bureau::laisse_faire_le_gestionnaire() const {
    if (!avec_gestionnaire())
        return;
    // Every key typed has reached the client that grabbed it.
    EXPECT_TRUE(attend([this] { return bureau->touches_relachees(); }))
        << "a key typed is still down: the keyboard is held";
    // KWin carries out a key of its own (Meta+Page Down minimises) only once its shortcuts' service, another
    // process, has taken the key in and told KWin so over the session bus. The service holds the keyboard
    // until it has taken the key in (the key stays down), and tells KWin just after: a call to the service
    // answered, then one to KWin, come after that message. A minimise came after the test had moved the
    // keyboard on, and took the main window.
    if (sous() == gestionnaire::kwin) {
        // The manager's own environment, not the display's: only this one names the bus started
        // for the test.
        const QProcessEnvironment env = gestionnaire_fenetres.processEnvironment();
        EXPECT_TRUE(appel_repondu(env, QStringLiteral("org.kde.kglobalaccel"),
                                  QStringLiteral("/kglobalaccel"),
                                  QStringLiteral("org.kde.KGlobalAccel.allMainComponents")));
        EXPECT_TRUE(appel_repondu(env, QStringLiteral("org.kde.KWin"), QStringLiteral("/KWin"),
                                  QStringLiteral("org.kde.KWin.currentDesktop")));
    }
    EXPECT_TRUE(bureau->synchronise_gestionnaire());
}

std::string programme_sur_bureau::ecran() const {
    QString texte_ecran = QStringLiteral("stack (bottom to top):");
    for (const bureau_x11::fenetre& f : visibles())
        texte_ecran += QStringLiteral(" %1 \"%2\" framed at %3,%4 %5x%6")
                           .arg(f.client)
                           .arg(f.titre)
                           .arg(f.rect_cadre.x())
                           .arg(f.rect_cadre.y())
                           .arg(f.rect_cadre.width())
                           .arg(f.rect_cadre.height());
    return (texte_ecran + QStringLiteral("; keyboard in %1").arg(bureau->focus())).toStdString();
}

// For "<main_contenu>3</main_contenu>" the name main_contenu gives "3". A setting that is absent
// gives an empty string, while a file that cannot be opened gives a text of its own, so a failed
// comparison shows which it was.
QString programme_sur_bureau::reglage_ecrit(const QString& nom) const {
    QFile fichier(preferences() + QStringLiteral("/Veldarix_6.1_0.prefs"));
    if (!fichier.open(QIODevice::ReadOnly))
        return QStringLiteral("(no settings)");
    const QRegularExpression valeur(QStringLiteral("<%1>([^<]*)<").arg(QRegularExpression::escape(nom)));
    return valeur.match(QString::fromUtf8(fichier.readAll())).captured(1);
}

// Must be called while a test runs, as its name is part of the file's. A parameterised test has a
// slash in its name, which would make a folder: with photos_ at 2, test "ouvre/0" and step "fin"
// give "ouvre_0_3_fin.png".
void programme_sur_bureau::photographie(const char* dossier, const char* etape) {
    const std::string nom = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    bureau->photographie((veldarix::test::dossier_captures() + QStringLiteral("/%1/%2_%3_%4.png"))
                             .arg(QLatin1String(dossier))
                             .arg(QString::fromStdString(nom).replace(u'/', u'_'))
                             .arg(++photos_)
                             .arg(QLatin1String(etape)));
}

// Replaces the whole server settings file: 288 bytes, zero except the first and the one at offset
// 8, which takes rapport.
void programme_sur_bureau::erreurs_montrees(char rapport) const {
    QByteArray reglages_serveur(288, '\0');
    reglages_serveur[0] = 5;
    reglages_serveur[8] = rapport;
    ecrit(preferences() + QStringLiteral("/Veldarix_6.1_0_server.prefs"), reglages_serveur);
}

// Written elsewhere and then renamed into place, so that a program watching the folder never finds
// it half written. Both paths are under racine; the instructions folder must exist already, since
// rename does not create it.
void programme_sur_bureau::depose_instruction_erronee(const QString& nom) const {
    const QString depot = racine.filePath(QStringLiteral("depot.txt"));
    ecrit(depot, "sans entête");
    QFile::rename(depot, instructions() + u'/' + nom);
}

xcb_window_t programme_sur_bureau::ouvre_dialogue_fichier(xcb_window_t principale,
                                                          const std::vector<xcb_window_t>& deja_la) const {
    // "Transcrire un fichier" is the pane's main button: Return typed into the main window pushes it, where
    // a click could fall on another window of the program standing over it (a server error). It is typed
    // until the file dialog comes, with the keyboard: the pane shows once the splash has ended. Once the
    // dialog is on screen, nothing more is typed.
    std::vector<xcb_window_t> connues = deja_la;
    connues.push_back(principale);
    xcb_window_t dialogue = 0;
    // The keyboard is required too, because the caller types the path straight after.
    const auto dialogue_vu = [&] {
        dialogue = nouvelle_parmi(visibles(), connues);
        return dialogue != 0 && bureau->focus() == dialogue;
    };
    jusqu_a_ce_que(dialogue_vu, [&] {
        // Looked for again at each attempt: a dialog that is on screen but still without the
        // keyboard must not receive a Return.
        if (nouvelle_parmi(visibles(), connues) == 0) {
            donne_clavier(principale);
            touche(QStringLiteral("Return"));
        }
    });
    // Checked once more, so that a dialog that has since closed or lost the keyboard gives 0.
    return dialogue_vu() ? dialogue : 0;
}

void programme_sur_bureau::choisit_chemin(xcb_window_t dialogue, const QString& chemin) const {
    const qint64 pid = programme.processId();
    xdotool({QStringLiteral("type"), chemin});
    // The list opens and closes as the letters come, and once more when the folder has been read: Return
    // once it has settled.
    bool liste = bureau->popup_ouvert(pid);
    QElapsedTimer sans_changement;
    sans_changement.start();
    attend(
        [&] {
            // Each opening or closing of the list restarts the count: with changes at 200 ms and
            // 500 ms, Return is typed at about 1200 ms. After 5 s it is typed in any case.
            if (bureau->popup_ouvert(pid) != liste) {
                liste = !liste;
                sans_changement.restart();
            }
            return sans_changement.elapsed() >= 700;
        },
        5000);
    touche(QStringLiteral("Return"));
    // A list open as Return came closes, and the dialog stays with the keyboard: that Return was the list's.
    const auto choisi = [&] { return rect_client(dialogue).isEmpty() || bureau->focus() != dialogue; };
    // At most two more Returns. Another is typed only if a list was seen, has closed, and the
    // dialog still keeps the keyboard 1 s later; in the other cases Return was the dialog's own,
    // or typing again would not help.
    for (int fois = 0; fois < 2 && !choisi(); ++fois) {
        attend(
            [&] {
                // Once seen, the list stays noted, even if it closes before the next poll.
                liste = liste || bureau->popup_ouvert(pid);
                return liste || choisi();
            },
            3000);
        if (!liste || !attend([&] { return choisi() || !bureau->popup_ouvert(pid); }, 3000) ||
            attend(choisi, 1000))
            return;
        // Forgotten, so that the next round needs a new list before it types again.
        liste = false;
        touche(QStringLiteral("Return"));
    }
}

// Goes through the file dialog to the window that donnees brings up, allowing 30 s for it. The
// dialog is passed as the window to leave out, so that it is not taken for the result while it
// closes. 0 means that the dialog or the window did not come.
xcb_window_t programme_sur_bureau::ouvre_apercu(xcb_window_t principale, const QString& donnees) const {
    const xcb_window_t dialogue = ouvre_dialogue_fichier(principale);
    if (dialogue == 0)
        return 0;
    choisit_chemin(dialogue, donnees);
    xcb_window_t montree = 0;
    attend([&] { return (montree = seule_autre(principale, dialogue)) != 0; }, 30000);
    return montree;
}
