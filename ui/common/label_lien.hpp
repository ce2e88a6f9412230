#pragma once
// A text label that behaves as a hyperlink: navy, bold and underlined, green under the pointer with the
// pointing-finger cursor, crimson while pressed; Action when the button is released over it. Like any
// label it takes no keyboard focus: Tab passes it by, and Return or Space typed in a pane never work it.
#include <QLabel>
#include <cstdint>

namespace veldarix {

inline const QColor couleur_lien_repos{0x00, 0x00, 0x80};
inline const QColor couleur_lien_survol{0x00, 0x77, 0x00};
inline const QColor couleur_lien_presse{0x8C, 0x07, 0x36};

// A release counts when it falls inside the label, its right and bottom edges included.
bool relache_dans_lien(int x, int y, int largeur, int hauteur);

class label_lien : public QLabel {
    Q_OBJECT
  public:
    explicit label_lien(QWidget* parent = nullptr);

    QColor couleur() const;

  signals:
    void Action();
    void MouseDown();
    void MouseUp();

  protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void colore(const QColor& couleur);
};

// An explanation link: the owner shows a note on MouseDown; the note follows the pointer while the
// button is held and closes on a release inside the label.
class interface_note {
  public:
    virtual ~interface_note() = default;
    // Shows the text under the pointer at that width in pixels (0: the default width).
    virtual void montre(const QString& texte, std::int64_t largeur) = 0;
    virtual void suit_le_curseur() = 0;
    virtual void fermer() = 0;
};

class label_post_it : public label_lien {
    Q_OBJECT
  public:
    explicit label_post_it(interface_note& note, QWidget* parent = nullptr);

  protected:
    void mouseMoveEvent(QMouseEvent* event) override;

  private:
    interface_note& note_;
};

// Marks a region for the self-training frame where no single control covers it; draws nothing.
class controle_encadrement : public QWidget {
    Q_OBJECT
  public:
    using QWidget::QWidget;
};

} // namespace veldarix
