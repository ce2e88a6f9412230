// The tab strip's veil follows the main window's activation on every road back to it: a question (the
// symbology-change question, answered by a click or by Return, asked from the menus or from a press on a
// tab), an alert, a file dialog or a secondary window takes the activation, and the strip on screen shows
// the veil; the main window takes it back, and the strip on screen is as it was before, unveiled and
// enabled. The strip's picture is read from the window's own pixels, as a person sees it, not drawn anew.
#include "captures.hpp"
#include "outils_shell.hpp"
#include "ui/common/w_alerte.hpp"
#include "ui/common/w_secondaire.hpp"
#include "ui/shell/contenus.hpp"
#include "volets_essai.hpp"

#include "foundation/widgets/dialogues_fichiers.hpp"

#include <QFileDialog>
#include <QScreen>
#include <QTimer>

#include <functional>

using namespace veldarix;
using namespace veldarix::shell;

namespace {

CustomTabPanelTabs& bande(w_main& w) {
    return *w.p_onglets->bt_onglets();
}

// The strip's place in the main window.
QRect place(w_main& w) {
    CustomTabPanelTabs& b = bande(w);
    return {b.mapTo(&w, QPoint(0, 0)), b.size()};
}

// The strip as the window shows it now.
QImage a_l_ecran(w_main& w) {
    const QRect p = place(w);
    return w.screen()
        ->grabWindow(w.winId(), p.x(), p.y(), p.width(), p.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// The strip as the window would draw it now, for its state of the moment.
QImage dessinee(w_main& w) {
    return w.grab(place(w)).toImage().convertToFormat(QImage::Format_RGB32);
}

// The pixels where two pictures of the strip differ.
int differences(const QImage& a, const QImage& b) {
    if (a.size() != b.size())
        return a.width() * a.height();
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

// Waits until the strip on screen is what it would draw now; answers the pixels still behind.
int pixels_en_retard(w_main& w) {
    int retard = 0;
    const bool a_jour = QTest::qWaitFor(
        [&] {
            retard = differences(a_l_ecran(w), dessinee(w));
            return retard == 0;
        },
        5000);
    return a_jour ? 0 : retard;
}

// What the row opens, once on screen and holding the activation: the check of the strip meanwhile.
using verification = std::function<void()>;

// Answers the alert once it shows, after the check: a click on the button of that caption, or that key.
void repond_alerte(verification verifie, const QString& bouton, Qt::Key touche = Qt::Key_unknown) {
    auto* minuterie = new QTimer;
    minuterie->setInterval(5);
    QObject::connect(minuterie, &QTimer::timeout, [=] {
        w_alerte& alerte = w_alerte::instance();
        if (!alerte.isVisible() || !alerte.isActiveWindow())
            return;
        minuterie->stop();
        minuterie->deleteLater();
        verifie();
        if (touche != Qt::Key_unknown) {
            QTest::keyClick(&alerte, touche);
            return;
        }
        for (QPushButton* b : {alerte.bt_un(), alerte.bt_deux(), alerte.bt_trois()})
            if (b->isVisible() && b->text() == bouton)
                QTest::mouseClick(b, Qt::LeftButton);
    });
    minuterie->start();
}

// Closes the file dialog once it shows, after the check, with Escape.
void ferme_dialogue_fichier(verification verifie) {
    auto* minuterie = new QTimer;
    minuterie->setInterval(5);
    QObject::connect(minuterie, &QTimer::timeout, [=] {
        auto* dialogue = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (dialogue == nullptr || !dialogue->isActiveWindow())
            return;
        minuterie->stop();
        minuterie->deleteLater();
        verifie();
        QTest::keyClick(dialogue, Qt::Key_Escape);
    });
    minuterie->start();
}

// The symbology changed since the window recorded it, as the symbology pane leaves it.
void change_codage(w_main& w) {
    transcription_partage::numero_codage_appli = w.memo_numero_veldarix % 23 + 1;
}

// A press and a release on the tab of that index.
void clique_onglet(w_main& w, std::int64_t index) {
    const CustomTab& tab = bande(w).tab(index);
    const QPoint centre(int(tab.x() + tab.width() / 2), int(tab.y() + tab.height() / 2));
    QTest::mouseClick(&bande(w), Qt::LeftButton, {}, centre);
}

struct cas_voile {
    const char* nom;
    // Opens the thing from the main window, runs the check while it holds the activation, and closes it.
    void (*route)(w_main& w, verification verifie);
};

const cas_voile voiles[] = {
    {"question_codage_clic",
     [](w_main& w, verification v) {
         change_codage(w);
         repond_alerte(v, QStringLiteral("Poursuivre"));
         w.montrer(contenu::creer_un, 1);
     }},
    {"question_codage_entree",
     [](w_main& w, verification v) {
         change_codage(w);
         repond_alerte(v, {}, Qt::Key_Return);
         w.montrer(contenu::creer_un, 1);
     }},
    {"question_codage_par_l_onglet_clic",
     [](w_main& w, verification v) {
         change_codage(w);
         repond_alerte(v, QStringLiteral("Poursuivre"));
         clique_onglet(w, 2);
     }},
    {"question_codage_par_l_onglet_entree",
     [](w_main& w, verification v) {
         change_codage(w);
         repond_alerte(v, {}, Qt::Key_Return);
         clique_onglet(w, 2);
     }},
    {"question_verifier",
     [](w_main& w, verification v) {
         change_codage(w);
         repond_alerte(v, QStringLiteral("Vérifier"));
         w.montrer(contenu::creer_un, 1);
     }},
    {"alerte_entree",
     [](w_main&, verification v) {
         repond_alerte(v, {}, Qt::Key_Return);
         w_alerte::instance().message(QStringLiteral("Un message."));
     }},
    {"question_oui_non_echap",
     [](w_main&, verification v) {
         repond_alerte(v, {}, Qt::Key_Escape);
         w_alerte::instance().proposition_oui_non(QStringLiteral("Une question ?"), true);
     }},
    {"dialogue_fichier",
     [](w_main& w, verification v) {
         ferme_dialogue_fichier(v);
         bibliotheque::get_read_fichier(&w, std::nullopt, QStringLiteral("lecture"),
                                        QStringLiteral("Un fichier"));
     }},
    {"fenetre_secondaire",
     [](w_main&, verification v) {
         w_secondaire secondaire;
         secondaire.resize(200, 100);
         secondaire.montrer_amodale(1);
         secondaire.activateWindow();
         QTRY_VERIFY(secondaire.isActiveWindow());
         v();
         secondaire.cacher();
     }},
};

void PrintTo(const cas_voile& c, std::ostream* os) {
    *os << c.nom;
}

class VoileOnglets : public ::testing::TestWithParam<cas_voile> {
  protected:
    void TearDown() override { transcription_partage::numero_codage_appli = avant_; }

  private:
    std::int64_t avant_ = transcription_partage::numero_codage_appli;
};

INSTANTIATE_TEST_SUITE_P(Routes, VoileOnglets, ::testing::ValuesIn(voiles),
                         [](const auto& info) { return std::string(info.param.nom); });

TEST_P(VoileOnglets, LaBandeSuitLActivationDeLaFenetre) {
    const cas_voile& c = GetParam();
    test::volets_enregistres v;
    test::fenetre_principale f;
    w_main& w = f.w;
    w.montrer(contenu::objectif_codage, 1);
    ASSERT_EQ(pixels_en_retard(w), 0) << "the strip at the start";
    const QImage active = a_l_ecran(w);
    test::enregistre(active, QStringLiteral("voile_%1_avant").arg(c.nom));

    bool verifiee = false;
    c.route(w, [&] {
        verifiee = true;
        EXPECT_FALSE(w.isActiveWindow());
        EXPECT_FALSE(bande(w).isEnabled()) << "the strip waits while its window is inactive";
        EXPECT_EQ(pixels_en_retard(w), 0) << "the strip on screen, its window inactive";
        EXPECT_GT(differences(a_l_ecran(w), active), 0) << "veiled";
        test::enregistre(a_l_ecran(w), QStringLiteral("voile_%1_pendant").arg(c.nom));
    });
    EXPECT_TRUE(verifiee);
    // The activation given back to the main window, as the window system gives it.
    if (!w.isActiveWindow())
        w.activateWindow();
    QTRY_VERIFY(w.isActiveWindow());
    EXPECT_TRUE(bande(w).isEnabled());
    EXPECT_EQ(pixels_en_retard(w), 0) << "the strip on screen, its window active again";
    test::enregistre(a_l_ecran(w), QStringLiteral("voile_%1_apres").arg(c.nom));
}

} // namespace
