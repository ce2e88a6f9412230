#pragma once
// The objective summary of a pane as the user sees it: its longest text (four lines: symbology, reserves,
// check character, start/stop legend), which the pane copies from the options pane when the options
// change, shows whole in whatever font the desktop prefers, and the self-training frame drawn around it
// stays off the title of the group below.
#include "foundation/mots_protocole.hpp"
#include "transcription/table_codages.hpp"
#include "transcription/transcription_partage.hpp"
#include "ui/shell/contenus.hpp"
#include "ui/shell/page.hpp"
#include "ui/shell/w_main.hpp"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

namespace veldarix::essais {

inline const QString resume_quatre_lignes =
    QStringLiteral(u"Codage Code 39\navec réserves d'initialisation\navec ajout d'un caractère de contrôle "
                   u"extériorisé\navec start et stop légendés");

// Whether the summary shows its whole text: its lines, wrapped at its width, within its height.
inline ::testing::AssertionResult resume_entier(const QLabel& resume) {
    const QRect texte = resume.fontMetrics().boundingRect(
        QRect(0, 0, resume.width(), 1000), int(resume.alignment()) | Qt::TextWordWrap, resume.text());
    if (texte.height() > resume.height())
        return ::testing::AssertionFailure()
               << "the summary's last line is cut off: its lines need " << texte.height() << " px in "
               << resume.height() << " at " << resume.font().pixelSize() << " px";
    return ::testing::AssertionSuccess();
}

// The options that give Code 39 the longest summary, chosen in the real options pane as the user chooses
// them: the symbology (as a state restored gives it), then, in the options pane, the reserves, the check
// character and the start and stop with their legends; then back to the pane of that content, which the
// options pane tells of the change as it goes.
inline void choisit_options_quatre_lignes(shell::w_main& w, std::int64_t retour) {
    transcription_partage::numero_codage_appli =
        static_cast<std::int64_t>(transcription_bibliotheque::enum_codage::code_39);
    w.maj_depuis(mot_maj::etat);
    w.montrer(shell::contenu::objectif_options, 0);
    QWidget* options = w.page(shell::contenu::objectif_options);
    ASSERT_NE(options, nullptr);
    for (const char* nom : {"cb_reserves", "cb_controle"}) {
        auto* c = options->findChild<QCheckBox*>(QLatin1String(nom));
        ASSERT_NE(c, nullptr) << nom;
        c->setChecked(true);
    }
    auto* start_stop = options->findChild<QComboBox*>(QStringLiteral("popup_start_stop"));
    ASSERT_NE(start_stop, nullptr);
    start_stop->setCurrentIndex(start_stop->findText(QStringLiteral(u"légendés")));
    w.montrer(retour, 0);
}

// Has the options pane give resume_quatre_lignes (donne_resume), and the pane update its summary
// (`label_objectif`) as it does when the options change; takes the walkthrough to the step that frames
// it, and checks what shows against the group named groupe_suivant, below it.
inline void verifie_resume_objectif(shell::classe_page& page, const std::function<void()>& donne_resume,
                                    const char* groupe_suivant) {
    auto* resume = page.findChild<QLabel*>(QStringLiteral("label_objectif"));
    const auto* groupe = page.findChild<QWidget*>(QLatin1String(groupe_suivant));
    ASSERT_TRUE(resume != nullptr && groupe != nullptr);
    donne_resume();
    page.maj_depuis(mot_maj::options);
    ASSERT_EQ(resume->text().toStdString(), resume_quatre_lignes.toStdString());
    page.maj_formation(QString());
    page.maj_formation(QStringLiteral("+"));
    ASSERT_EQ(page.stade_formation(), 1);
    EXPECT_TRUE(resume_entier(*resume));
    // The group's title starts at its top: no pixel of the frame's colour on its first rows, under the
    // summary.
    const QImage image = page.grab().toImage();
    const QColor couleur_cadre(0x8C, 0x07, 0x36);
    const QPoint haut_groupe = groupe->mapTo(&page, QPoint(0, 0));
    const QPoint gauche_resume = resume->mapTo(&page, QPoint(0, 0));
    int touches = 0;
    for (int y = haut_groupe.y(); y < haut_groupe.y() + 6; ++y)
        for (int x = gauche_resume.x(); x < gauche_resume.x() + resume->width(); ++x)
            touches += image.pixelColor(x, y) == couleur_cadre;
    EXPECT_EQ(touches, 0) << "the self-training frame crosses the title of " << groupe_suivant;
}

} // namespace veldarix::essais
