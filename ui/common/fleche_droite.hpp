#pragma once
// Arrow buttons drawn by the program, pointing right or left: the previous and next buttons of the
// self-training window and of the server documentation window.
#include <QColor>
#include <QPolygon>
#include <QString>
#include <QWidget>

namespace veldarix {

// The arrow's outline in the control's pixels: head over the full height, shaft half the height thick.
QPolygon polygone_fleche(const QString& direction, int largeur, int hauteur);

inline const QColor couleur_fleche_repos{0x8C, 0x07, 0x36};
inline const QColor couleur_fleche_pressee{0xAA, 0x1F, 0x4E};

class fleche_droite : public QWidget {
    Q_OBJECT
  public:
    explicit fleche_droite(QWidget* parent = nullptr);

    QString direction = QStringLiteral("right");
    QColor FrontColor = couleur_fleche_repos;
    QColor BackColor = Qt::black;

  signals:
    void Action();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

class fleche_gauche : public fleche_droite {
    Q_OBJECT
  public:
    explicit fleche_gauche(QWidget* parent = nullptr);
};

} // namespace veldarix
