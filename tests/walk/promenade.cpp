/*
 * Prepares the surroundings of the program, gives the walk its gestures and collects its pictures.
 * SetUp replaces the site, the desktop openers and the file dialogs before it creates the program;
 * TearDown ends the program before it takes the dialogs and openers away. Pictures from the steps
 * and from the alerts meet in photos_, whose size numbers the files and whose content becomes the
 * contact sheet in TearDown.
 */
#include "promenade.hpp"
#include "tests/support/captures.hpp"

#include "gestes_fenetre.hpp"

#include "fonts/dossiers_polices.hpp"
#include "foundation/site_web.hpp"
#include "ui/common/fleche_droite.hpp"
#include "ui/common/label_centre.hpp"
#include "ui/common/w_alerte.hpp"
#include "ui/home/w_formation.hpp"
#include "ui/output/cl_w_sortie.hpp"
#include "ui/output/w_details.hpp"
#include "ui/shell/formation.hpp"

#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QMenu>

namespace veldarix::promenade {

namespace {

// A picture the eye can use: not empty, and not a single colour.
bool image_utile(const QImage& image) {
    if (image.isNull() || image.width() < 8 || image.height() < 8)
        return false;
    // Comparing 32 x 32 samples bounds the work to 1024 pixels whatever the window's size; one
    // that differs from the corner is enough.
    const QImage petite = image.scaled(32, 32).convertToFormat(QImage::Format_RGB32);
    const QRgb premier = petite.pixel(0, 0);
    for (int y = 0; y < petite.height(); ++y)
        for (int x = 0; x < petite.width(); ++x)
            if (petite.pixel(x, y) != premier)
                return true;
    return false;
}

} // namespace

QDir Promenade::foyer() {
    return QDir(qEnvironmentVariable("HOME"));
}

void Promenade::SetUp() {
    // The pictures of an earlier walk go: the sheet shows this one only.
    QDir captures(test::dossier_captures());
    captures.removeRecursively();
    ASSERT_TRUE(QDir().mkpath(test::dossier_captures()));

    ASSERT_TRUE(QDir().mkpath(chemin("ordinateur/fonts")));
    ASSERT_TRUE(QDir().mkpath(chemin("Documents")));
    polices_fonctions::definit_emplacements_polices(chemin("ordinateur/fonts"), chemin("data/fonts"));

    // The site answers that the version running is the latest.
    site.par_defaut.octets = test::reponse_http(200, "version = 6.1\r\n");
    bibliotheque::definit_racine_site(site.racine());

    // Web pages and folders go to the desktop through Qt; the test's recorder stands for it.
    for (const char* schema : {"http", "https", "file"})
        QDesktopServices::setUrlHandler(QString::fromLatin1(schema), &bureau, "ouvre");

    bibliotheque::interface_dialogues dialogues;
    // std::exchange hands out a_lire once and leaves it empty, so a step must set it before the
    // gesture that opens the dialog; a second request gets an empty path. The title and prompt are
    // recorded either way.
    dialogues.choisit_fichier_a_lire = [this](const bibliotheque::demande_dialogue& d) {
        demandes_dialogues << d.titre + u'|' + d.invite;
        return std::exchange(a_lire, QString());
    };
    dialogues.choisit_fichier_a_enregistrer = [this](const bibliotheque::demande_dialogue& d) {
        demandes_dialogues << d.titre + u'|' + d.invite + u'|' + d.nom_propose;
        return std::exchange(a_enregistrer, QString());
    };
    dialogues.choisit_dossier = [](const bibliotheque::demande_dialogue&) { return QString(); };
    dialogues.dossier_documents = [] { return chemin("Documents"); };
    bibliotheque::definit_interface_dialogues(dialogues);

    // Runs before the alert is answered, while its window can still be grabbed. These pictures
    // take numbers too, so one more alert shifts the numbers of the files that follow.
    alertes.avant_reponse = [this](const test::repondeur_alertes::alerte& a) {
        photographie(w_alerte::instance(), QStringLiteral("alerte"),
                     QStringLiteral("Alerte : ") + (a.texte + a.texte_long).left(70).replace(u'\n', u' '));
    };

    programme = std::make_unique<shell::programme_en_fenetres>();
}

void Promenade::TearDown() {
    // A walk that stopped short of the quit still stops the server's scanning thread.
    programme->termine();
    // A full walk has already called termine() itself, so the call above may be its second. The
    // program goes before the dialogs and handlers are taken away, since those use members of this
    // fixture.
    programme.reset();
    bibliotheque::definit_interface_dialogues({});
    for (const char* schema : {"http", "https", "file"})
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(schema));
    const QImage planche = planche_contact(photos_);
    EXPECT_TRUE(planche.save(QDir(test::dossier_captures()).filePath(QStringLiteral("planche_contact.png"))));
}

QWidget* Promenade::fenetre_montree_autre() {
    const QWidget* connues[] = {shell::w_main::courante(), &shell::w_formation().fenetre(),
                                &w_alerte::instance(), &w_sortie_locale(), &w_details::instance()};
    // Open menus are top-level widgets too, hence the QMenu test. With several candidates, the
    // first in Qt's list is returned.
    for (QWidget* fenetre : QApplication::topLevelWidgets())
        if (fenetre->isVisible() && fenetre->isWindow() && !qobject_cast<QMenu*>(fenetre) &&
            std::find(std::begin(connues), std::end(connues), fenetre) == std::end(connues))
            return fenetre;
    return nullptr;
}

void Promenade::clic(QWidget* widget, QPoint point) {
    // Qt counts QPoint(0, 0) as null, so the top left corner cannot be asked for: it gives the
    // centre.
    QTest::mouseClick(widget, Qt::LeftButton, {}, point.isNull() ? widget->rect().center() : point);
}

void Promenade::tape(QWidget* champ, const QString& texte) {
    QTest::mouseClick(champ, Qt::LeftButton);
    QTest::keyClick(champ, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(champ, Qt::Key_Delete);
    QTest::keyClicks(champ, texte);
}

void Promenade::photographie(QWidget& fenetre, const QString& nom, const QString& legende) {
    photographie(fenetre.grab().toImage(), nom, legende);
}

void Promenade::photographie(const QImage& image, const QString& nom, const QString& legende) {
    EXPECT_TRUE(image_utile(image)) << nom.toStdString();
    // Padded to two digits: with one picture stored, "accueil" becomes 02_accueil.png. The sheet
    // also counts from 1 over the same vector, so file and caption numbers agree.
    const QString fichier = QStringLiteral("%1_%2.png").arg(photos_.size() + 1, 2, 10, QChar(u'0')).arg(nom);
    EXPECT_TRUE(image.save(QDir(test::dossier_captures()).filePath(fichier))) << fichier.toStdString();
    photos_.push_back({legende, image});
}

void Promenade::autoformation(const QString& nom) {
    auto& fenetre = dynamic_cast<w_formation&>(shell::w_formation());
    ASSERT_TRUE(test::attend([&] { return fenetre.isVisible(); })) << "the self-training window shows";
    // The welcome pane is no topic of the list: the list then shows none.
    const QString sujet = fenetre.popup_formation()->currentText();
    photographie(fenetre, nom + QStringLiteral("_autoformation"),
                 QStringLiteral("Autoformation : ") +
                     (sujet.isEmpty() ? QStringLiteral("(aucun sujet)") : sujet));
    // A pane of a single step (the welcome pane) has nothing further.
    if (!fenetre.bt_plus()->isEnabled())
        return;
    // Copied before the click, because the step forward is proved by the label's text no longer
    // matching it.
    const QString avant = fenetre.label_message()->Text;
    clic(fenetre.bt_plus());
    EXPECT_NE(fenetre.label_message()->Text, avant) << nom.toStdString();
    photographie(fenetre, nom + QStringLiteral("_autoformation_suite"),
                 QStringLiteral("Autoformation, étape suivante : ") +
                     fenetre.popup_formation()->currentText());
}

void Promenade::verifie_alertes(const QStringList& attendues) {
    // alertes_vues_ carries over between calls, so each alert is judged once. With no expected
    // text, every new alert fails the walk; an expected alert that never came does not.
    for (; alertes_vues_ < alertes.vues.size(); ++alertes_vues_) {
        const test::repondeur_alertes::alerte& a = alertes.vues[alertes_vues_];
        const QString texte = a.texte + u'\n' + a.texte_long;
        const bool prevue = std::any_of(attendues.begin(), attendues.end(),
                                        [&](const QString& partie) { return texte.contains(partie); });
        EXPECT_TRUE(prevue) << "unexpected alert: " << texte.toStdString();
    }
}

} // namespace veldarix::promenade
