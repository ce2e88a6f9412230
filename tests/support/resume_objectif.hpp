#pragma once
// The objective summary of a pane as the user sees it: its longest text (four lines: symbology, reserves,
// check character, start/stop legend) shows whole, and the self-training frame drawn around it stays off
// the title of the group below.
#include "ui/shell/page.hpp"

#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QWidget>

#include <gtest/gtest.h>

namespace veldarix::essais {

inline const QString resume_quatre_lignes =
    QStringLiteral(u"Codage Code 39\navec réserves d'initialisation\navec ajout d'un caractère de contrôle "
                   u"extériorisé\navec start et stop légendés");

// Puts the pane's summary (`label_objectif`) on resume_quatre_lignes, takes the walkthrough to the step
// that frames it, and checks what shows against the group named groupe_suivant, below it.
inline void verifie_resume_objectif(shell::classe_page& page, const char* groupe_suivant) {
    auto* resume = page.findChild<QLabel*>(QStringLiteral("label_objectif"));
    const auto* groupe = page.findChild<QWidget*>(QLatin1String(groupe_suivant));
    ASSERT_TRUE(resume != nullptr && groupe != nullptr);
    resume->setText(resume_quatre_lignes);
    page.maj_formation(QString());
    page.maj_formation(QStringLiteral("+"));
    ASSERT_EQ(page.stade_formation(), 1);
    const QRect texte = resume->fontMetrics().boundingRect(
        QRect(0, 0, resume->width(), 1000), int(resume->alignment()) | Qt::TextWordWrap, resume->text());
    EXPECT_LE(texte.height(), resume->height()) << "the summary's last line is cut off";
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
