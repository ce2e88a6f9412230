// A barcode dragged out of the output window into another program arrives whole. On a real X server,
// under a window manager (openbox) and under none, the user codes an EAN-13, presses on the drawn
// result, carries it onto the window of another program and releases it there: that program receives,
// flavour by flavour, the bytes that Edit > Copy puts on the clipboard, with the barcode drawn in its
// font, drawn as plain text, and drawn while its font is missing. The pictures of the screen after
// each drop are written under captures/create.

#include "outils_volet.hpp"

#include "lecture_autre_processus.hpp"

#include "app/bureau_x11.hpp"
#include "fonts/polices_actives.hpp"
#include "nom_de_cas.hpp"
#include "ui/output/canvas_sortie.hpp"
#include "ui/output/cl_cc_sortie.hpp"
#include "ui/output/cl_w_sortie.hpp"
#include "ui/output/dessin_code_barres.hpp"
#include "ui/output/type_dessin.hpp"
#include "ui/output/w_sorties_fonctions.hpp"

#include <QCheckBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QThread>

#include <atomic>
#include <memory>
#include <ostream>
#include <thread>

namespace essais_creer_un {
namespace {

using namespace veldarix;
namespace sf = w_sorties_fonctions;

enum class gestionnaire { aucun, openbox };

void PrintTo(gestionnaire g, std::ostream* os) {
    *os << (g == gestionnaire::openbox ? "openbox" : "aucun");
}

// The other program, its window low on the screen, below the main window and the output window.
class cible_depot {
  public:
    cible_depot() {
        programme_.start(qEnvironmentVariable("VELDARIX_CIBLE_DEPOT"),
                         {dossier_.path(), QStringLiteral("600"), QStringLiteral("650")});
        if (programme_.waitForStarted(10000) &&
            QTest::qWaitFor([this] { return programme_.canReadLine(); }, 20000))
            fenetre = programme_.readLine().trimmed().toULongLong();
    }
    ~cible_depot() {
        programme_.kill();
        programme_.waitForFinished(5000);
    }

    QString survols() const { return dossier_.filePath(QStringLiteral("survols")); }
    QString depot() const { return dossier_.filePath(QStringLiteral("depot")); }
    // Before a new drag: nothing seen, nothing received.
    void oublie() const {
        QFile::remove(survols());
        QFile::remove(depot());
    }
    std::map<QString, QByteArray> recu() const {
        QFile fichier(depot());
        return fichier.open(QIODevice::ReadOnly) ? test::saveurs_lues(fichier.readAll())
                                                 : std::map<QString, QByteArray>();
    }

    WId fenetre = 0;

  private:
    QTemporaryDir dossier_;
    QProcess programme_;
};

// The user's gesture, made with xdotool from another thread while this one runs the drag: the button
// pressed at that point of the window, the pointer carried onto the target and moved there until the
// target has welcomed the drag, the button released. Empty when it went through, else what failed.
QString glisse(WId fenetre, QPoint point, WId cible, const QString& survols) {
    const auto xdotool = [](const QStringList& arguments) {
        return QProcess::execute(QStringLiteral("xdotool"), arguments) == 0;
    };
    if (!xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), QString::number(fenetre),
                  QString::number(point.x()), QString::number(point.y()), QStringLiteral("mousedown"),
                  QStringLiteral("1")}))
        return QStringLiteral("xdotool could not press");
    const QDeadlineTimer limite(60000);
    for (int pas = 0; !QFile::exists(survols); ++pas) {
        if (limite.hasExpired()) {
            xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
            return QStringLiteral("the drag never came over the target");
        }
        // A hand never holds still: each move is one more position for the target to answer.
        xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), QString::number(cible),
                 QString::number(150 + pas % 2 * 10), QStringLiteral("150")});
        QThread::msleep(100);
    }
    return xdotool({QStringLiteral("mouseup"), QStringLiteral("1")})
               ? QString()
               : QStringLiteral("xdotool could not release");
}

struct cas_dessin {
    const char* nom;
    bool police_active; // the font among those installed
    bool case_police;   // "affichage par police code-barres" ticked
    std::int64_t type;  // the drawing type that follows
    bool documents;     // RTF and HTML go with the text
};

const cas_dessin dessins[] = {
    {"police_code_barres", true, true, sf::dessin_police_cb, true},
    {"texte", true, false, sf::dessin_texte, false},
    {"police_absente", false, true, sf::dessin_police_absente, false},
};

class GlisserX11 : public VoletCreerUn, public ::testing::WithParamInterface<gestionnaire> {
  protected:
    void SetUp() override {
        if (QGuiApplication::platformName() != QLatin1String("xcb") ||
            qEnvironmentVariableIsEmpty("VELDARIX_LECTEUR_PRESSE_PAPIER") ||
            qEnvironmentVariableIsEmpty("VELDARIX_CIBLE_DEPOT"))
            GTEST_SKIP() << "needs an X server, the clipboard reader and the drop target";
        if (GetParam() == gestionnaire::openbox) {
            bureau_ = std::make_unique<bureau_x11>(qEnvironmentVariable("DISPLAY"));
            openbox_.start(QStringLiteral("openbox"), {});
            ASSERT_TRUE(openbox_.waitForStarted(5000));
            ASSERT_TRUE(QTest::qWaitFor([this] { return bureau_->gestionnaire_en_place(); }, 20000));
            // Until it has started, openbox drops what it is asked: windows shown then are never framed.
            ASSERT_TRUE(QTest::qWaitFor([this] { return bureau_->synchronise_gestionnaire(200); }, 20000));
        }
        VoletCreerUn::SetUp();
    }

    void TearDown() override {
        if (f)
            VoletCreerUn::TearDown();
        if (openbox_.state() != QProcess::NotRunning) {
            openbox_.terminate();
            openbox_.waitForFinished(10000);
        }
    }

  private:
    std::unique_ptr<bureau_x11> bureau_;
    QProcess openbox_;
};

INSTANTIATE_TEST_SUITE_P(Gestionnaires, GlisserX11,
                         ::testing::Values(gestionnaire::aucun, gestionnaire::openbox), nom_de_cas{});

TEST_P(GlisserX11, TheDropCarriesWhatTheCopyCarries) {
    const cible_depot cible;
    ASSERT_NE(cible.fenetre, 0u) << "the drop target did not start";
    for (const cas_dessin& c : dessins) {
        SCOPED_TRACE(c.nom);
        polices_fonctions::t_noms_polices_actives().clear();
        if (c.police_active)
            active_police("EanT36L");
        f->w.maj_depuis(mot_maj::police);
        w_sortie_locale().cc_sortie()->cb_police_cb()->setChecked(c.case_police);
        tape("400638133393");
        clic_coder();
        ASSERT_EQ(sf::w_sortie_type_dessin_sortie, c.type);
        cl_w_sortie& sortie = sf::w_sortie_courante();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&sortie));

        // The press lands on the drawn result; the drag runs in this thread until the release.
        cible.oublie();
        const QPoint sur_le_code = sortie.canvas_cb()->mapTo(&sortie, QPoint(5, 5));
        std::atomic<bool> fini = false;
        QString echec;
        std::thread main_de_l_utilisateur([&] {
            echec = glisse(sortie.winId(), sur_le_code, cible.fenetre, cible.survols());
            fini = true;
        });
        const bool lachee = QTest::qWaitFor([&] { return fini.load(); }, 90000);
        main_de_l_utilisateur.join();
        ASSERT_TRUE(lachee);
        ASSERT_TRUE(echec.isEmpty()) << echec.toStdString();
        // The target asks for each flavour after the drop: this loop answers.
        ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(cible.depot()); }, 60000))
            << "nothing dropped";
        enregistre_capture(
            QGuiApplication::primaryScreen()->grabWindow(0).toImage(),
            QStringLiteral("glisser_%1_%2")
                .arg(QString::fromStdString(::testing::PrintToString(GetParam())), QLatin1String(c.nom)));
        const std::map<QString, QByteArray> depose = cible.recu();

        sortie.EditCopy()->trigger();
        const std::map<QString, QByteArray> copie = test::lit_depuis_un_autre_processus();
        ASSERT_EQ(QString::fromUtf8(copie.at("texte")), dessin_code_barres::chaine_cb_a_dessiner);
        QStringList saveurs{"text/plain", "application/x-veldarix-macroman", "texte"};
        if (c.documents)
            saveurs << "text/rtf"
                    << "text/html";
        for (const QString& saveur : saveurs) {
            ASSERT_EQ(copie.count(saveur), 1u) << saveur.toStdString();
            ASSERT_EQ(depose.count(saveur), 1u) << saveur.toStdString() << " not offered by the drag";
            EXPECT_TRUE(depose.at(saveur) == copie.at(saveur))
                << saveur.toStdString() << ": " << depose.at(saveur).size() << " bytes dropped, "
                << copie.at(saveur).size() << " copied";
        }
        EXPECT_EQ(depose.count("text/rtf"), copie.count("text/rtf"));
        EXPECT_EQ(depose.count("text/html"), copie.count("text/html"));
    }
}

} // namespace
} // namespace essais_creer_un
