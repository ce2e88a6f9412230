// The links from the keyboard: Tab reaches a link between two other controls, the focus shows as a frame
// in the link's colour, and Space, Return or Enter does what a click does for each kind of link: a web
// page opened on release, a window opened on the press, an explanation note opened under the link.
#include "nom_de_cas.hpp"
#include "ui/common/label_centre.hpp"
#include "ui/common/label_lien.hpp"
#include "ui/common/w_post_it.hpp"

#include <QApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QUrl>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <memory>

using namespace veldarix;

namespace {

class navigateur_factice : public QObject {
    Q_OBJECT
  public:
    QList<QUrl> ouvertes;
  public slots:
    void ouvre(const QUrl& adresse) { ouvertes.append(adresse); }
};

const QUrl page(QStringLiteral("https://veldarix.example/historique.html"));
const QString texte_note = QStringLiteral("Les chiffres de 0 à 9 seulement.");

enum class sorte { page_web, fenetre_au_presse, note };

struct cas_lien {
    const char* nom;
    sorte genre;
    Qt::Key touche;
};

void PrintTo(const cas_lien& c, std::ostream* sortie) {
    *sortie << c.nom;
}

const cas_lien cas[] = {
    {"PageWebEspace", sorte::page_web, Qt::Key_Space},
    {"PageWebEntree", sorte::page_web, Qt::Key_Return},
    {"FenetreEspace", sorte::fenetre_au_presse, Qt::Key_Space},
    {"FenetreEntreePaveNumerique", sorte::fenetre_au_presse, Qt::Key_Enter},
    {"NoteEspace", sorte::note, Qt::Key_Space},
    {"NoteEntree", sorte::note, Qt::Key_Return},
};

QString chemin_capture(const QString& nom) {
    const QString dossier = QStringLiteral(VELDARIX_DOSSIER_CAPTURES "/common");
    QDir().mkpath(dossier);
    return dossier + u'/' + nom + QStringLiteral(".png");
}

// A field, the link, a button: the link sits between two controls of the tab order.
class LienAuClavier : public ::testing::TestWithParam<cas_lien> {
  protected:
    void SetUp() override {
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &navigateur, "ouvre");
        panneau.move(80, 80);
        auto* disposition = new QVBoxLayout(&panneau);
        avant = new QLineEdit;
        lien = GetParam().genre == sorte::note ? new label_post_it(note_a_la_souris()) : new label_lien;
        lien->setText(QStringLiteral("Caractères acceptables"));
        apres = new QPushButton(QStringLiteral("Coder"));
        for (QWidget* w : std::initializer_list<QWidget*>{avant, lien, apres})
            disposition->addWidget(w);
        switch (GetParam().genre) {
        case sorte::page_web:
            QObject::connect(lien, &label_lien::Action, [] { QDesktopServices::openUrl(page); });
            break;
        case sorte::fenetre_au_presse:
            QObject::connect(lien, &label_lien::MouseDown, [this] {
                documentation = std::make_unique<QWidget>();
                documentation->show();
                documentation->activateWindow();
            });
            break;
        case sorte::note:
            QObject::connect(lien, &label_lien::MouseDown,
                             [] { note_a_la_souris().montre(texte_note, 300); });
            break;
        }
        QObject::connect(lien, &label_lien::Action, [this] { signaux << "Action"; });
        QObject::connect(lien, &label_lien::MouseDown, [this] { signaux << "MouseDown"; });
        QObject::connect(lien, &label_lien::MouseUp, [this] { signaux << "MouseUp"; });
        panneau.show();
        QApplication::setActiveWindow(&panneau);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&panneau));
        avant->setFocus();
    }
    void TearDown() override {
        note_a_la_souris().fermer();
        QApplication::processEvents();
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    }

    navigateur_factice navigateur;
    QWidget panneau;
    QLineEdit* avant = nullptr;
    label_lien* lien = nullptr;
    QPushButton* apres = nullptr;
    std::unique_ptr<QWidget> documentation;
    QStringList signaux;
};

} // namespace

TEST_P(LienAuClavier, TabPuisLaToucheFontCeQueFaitLeClic) {
    const cas_lien& c = GetParam();
    const QImage sans_focus = lien->grab().toImage();
    QTest::keyClick(avant, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), lien);
    const QImage avec_focus = lien->grab().toImage();
    EXPECT_NE(avec_focus, sans_focus) << "the focus shows";
    if (c.genre == sorte::page_web) {
        EXPECT_TRUE(avec_focus.save(chemin_capture(QStringLiteral("lien_focalise"))));
    }

    // The pointer is far from the link: a note must still open at the link.
    QCursor::setPos(panneau.mapToGlobal(QPoint(600, 500)));
    QTest::keyPress(lien, c.touche);
    if (c.genre == sorte::note) {
        ASSERT_TRUE(QTest::qWaitFor(
            [] { return w_post_it::existante() && w_post_it::existante()->label_texte()->hasFocus(); }, 1000))
            << "the note takes the focus, as it does from a click";
    }
    // The key held: its repeats go where the focus now is, and neither press the link again nor close
    // the note.
    const auto focalise = [this] { return QApplication::focusWidget() ? QApplication::focusWidget() : lien; };
    QKeyEvent repetition(QEvent::KeyPress, c.touche, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(focalise(), &repetition);
    QTest::keyRelease(focalise(), c.touche);

    switch (c.genre) {
    case sorte::page_web:
        EXPECT_EQ(navigateur.ouvertes, QList<QUrl>{page});
        EXPECT_EQ(signaux, (QStringList{"MouseDown", "Action", "MouseUp"}))
            << "as a click's press and release";
        EXPECT_EQ(QApplication::focusWidget(), lien);
        break;
    case sorte::fenetre_au_presse:
        ASSERT_NE(documentation, nullptr);
        EXPECT_TRUE(documentation->isVisible());
        EXPECT_EQ(signaux.first(), "MouseDown");
        break;
    case sorte::note: {
        w_post_it* note = w_post_it::existante();
        ASSERT_NE(note, nullptr);
        EXPECT_TRUE(note->isVisible()) << "the note stays open to be read";
        EXPECT_EQ(note->label_texte()->Text, texte_note);
        const QPoint sous_le_lien = lien->mapToGlobal(QPoint(lien->width() / 2, lien->height()));
        EXPECT_EQ(note->pos(), sous_le_lien - QPoint(static_cast<int>(note->delta_x()), 2));
        EXPECT_EQ(navigateur.ouvertes, QList<QUrl>{});
        if (c.touche == Qt::Key_Space) {
            EXPECT_TRUE(note->grab().save(chemin_capture(QStringLiteral("lien_note_au_clavier"))));
        }
        // The next key closes it, as it closes a note opened with the mouse.
        QTest::keyClick(note->label_texte(), Qt::Key_Escape);
        EXPECT_TRUE(QTest::qWaitFor([] { return w_post_it::existante() == nullptr; }, 1000));
        break;
    }
    }
    EXPECT_EQ(lien->couleur(), couleur_lien_repos) << "no link stays pressed";
    EXPECT_EQ(signaux.count("MouseDown"), 1) << "a held key presses once";
}

INSTANTIATE_TEST_SUITE_P(Liens, LienAuClavier, ::testing::ValuesIn(cas), nom_de_cas{});

// Tab goes on past the link; a click on it leaves the focus where it was.
TEST(LienAuClavierOrdre, TabPasseLeLienEtLeClicNePrendPasLeFocus) {
    QWidget panneau;
    auto* disposition = new QVBoxLayout(&panneau);
    auto* avant = new QLineEdit;
    auto* lien = new label_lien;
    lien->setText(QStringLiteral("Choisir le codage"));
    auto* apres = new QPushButton(QStringLiteral("Aide"));
    for (QWidget* w : std::initializer_list<QWidget*>{avant, lien, apres})
        disposition->addWidget(w);
    panneau.show();
    QApplication::setActiveWindow(&panneau);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&panneau));
    avant->setFocus();
    QTest::mouseClick(lien, Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), avant);
    QTest::keyClick(avant, Qt::Key_Tab);
    QTest::keyClick(lien, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), apres);
    QTest::keyClick(apres, Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), lien);
    // Other keys are not the link's.
    int actions = 0;
    QObject::connect(lien, &label_lien::Action, [&] { ++actions; });
    QTest::keyClick(lien, Qt::Key_A);
    QTest::keyClick(lien, Qt::Key_Space, Qt::ControlModifier);
    EXPECT_EQ(actions, 0);
}

#include "lien_clavier_test.moc"
