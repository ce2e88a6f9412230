#pragma once
// The one alert and question dialog of the program: messages, questions with up to three buttons, links,
// a menu button, single- and multi-line text input and long texts. It exists once per process and is
// rebuilt from the same hidden controls for every operation, shown modally, then hidden again.
#include "ui/common/w_secondaire.hpp"

#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

namespace veldarix {

class label_bas;
class label_centre;
class label_lien;

// Counts an operation on screen for as long as it lives, so the count falls on every way out, an
// exception included: a gauge worker waiting for the dialog to be free never waits for ever.
class garde_affichee {
  public:
    explicit garde_affichee(std::int64_t& compteur) : compteur_(compteur) { ++compteur_; }
    ~garde_affichee() { --compteur_; }
    garde_affichee(const garde_affichee&) = delete;
    garde_affichee& operator=(const garde_affichee&) = delete;

  private:
    std::int64_t& compteur_;
};

class w_alerte : public w_secondaire {
    Q_OBJECT
  public:
    // The single instance, created hidden on first use.
    static w_alerte& instance();

    void message(const QString& texte, const QString& clef = {}, std::int64_t nb_bips = 0);
    bool proposition_ok_annuler(const QString& texte, bool defaut, const QString& clef = {},
                                std::int64_t nb_bips = 0);
    bool proposition_oui_non(const QString& texte, bool defaut, const QString& clef = {},
                             std::int64_t nb_bips = 0);
    QString proposition_multi_boutons(const QString& texte, const QString& legende1, const QString& legende2,
                                      const QString& legende3, const QString& clef = {});
    QString proposition_multi_boutons_long(const QString& texte, const QString& legende1,
                                           const QString& legende2, const QString& legende3,
                                           const QString& clef = {});
    QString proposition_multi_boutons_titre(const QString& titre, const QString& texte,
                                            const QString& legende1, const QString& legende2,
                                            const QString& legende3, const QString& clef = {});
    void message_long(const QString& texte, const QString& clef = {}, std::int64_t nb_bips = 0);
    void montre_texte(const QString& legende, const QString& texte);

    QString proposition_bouton_lien(const QString& texte, const QString& bouton, const QString& lien,
                                    const QString& clef = {});
    QString proposition_2boutons_lien(const QString& texte, const QString& legende1, const QString& legende2,
                                      const QString& lien, const QString& clef = {});
    QString proposition_bouton_2liens(const QString& texte, const QString& bouton, const QString& lien1,
                                      const QString& lien2, const QString& clef = {});
    QString proposition_long_bouton_lien(const QString& texte, const QString& bouton, const QString& lien,
                                         const QString& clef = {}, std::int64_t nb_bips = 0);
    QString proposition_menu(const QString& texte, const QString& legende_menu, const QStringList& items,
                             const QString& clef = {});
    QString proposition_menu_lien(const QString& texte, const QString& legende_menu, const QStringList& items,
                                  const QString& lien, const QString& clef = {});
    QString proposition_menu_bouton(const QString& texte, const QString& legende_menu,
                                    const QStringList& items, const QString& bouton,
                                    const QString& clef = {});
    bool saisie_texte_monoligne(const QString& texte, QString& saisie);
    bool saisie_texte_multilignes(const QString& texte, QString& saisie);
    // Kept for completeness of the family: shows nothing and answers false.
    bool saisie_nombre(const QString& texte, double& nombre, QString& saisie);

    // No one is there to answer any more (a quit by signal, the display gone): the operation on screen
    // and every later one end at once with the answer of a dialog closed by Escape. False (tests) shows
    // the operations again.
    void sans_operateur(bool absent = true);
    bool operateur_absent() const { return operateur_absent_; }

    std::int64_t affichee() const { return affichee_; }
    const QStringList& clefs_consigne() const { return clefs_consigne_; }
    std::int64_t retour_operateur() const { return retour_operateur_; }

    // Replaces the system beep (tests count beeps instead of sounding them).
    void definir_bip(std::function<void(std::int64_t)> bip);
    void bip(std::int64_t n) const { bip_(n); }

    QPushButton* bt_un() const { return bt_un_; }
    QPushButton* bt_deux() const { return bt_deux_; }
    QPushButton* bt_trois() const { return bt_trois_; }
    QCheckBox* cb_ne_plus() const { return cb_ne_plus_; }
    label_lien* lien_un() const { return lien_un_; }
    label_lien* lien_deux() const { return lien_deux_; }
    QToolButton* bt_menu() const { return bt_menu_; }
    QLabel* canvas_logo() const { return canvas_logo_; }
    label_bas* label_message_justifie_bas() const { return label_message_justifie_bas_; }
    label_centre* label_message_justifie_centre() const { return label_message_justifie_centre_; }
    QPlainTextEdit* ta_texte() const { return ta_texte_; }
    QLineEdit* tf_texte() const { return tf_texte_; }
    QLabel* label_titre() const { return label_titre_; }

  signals:
    // An operation has left the screen and no other is open: work kept meanwhile may run.
    void operation_terminee();

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    w_alerte();

    struct controle_legende {
        QWidget* controle;
        QString legende;
    };
    enum class mise_en_page {
        message_centre,
        texte_long,
        titre,
        saisie_monoligne,
        saisie_multiligne,
        texte_montre
    };

    // A message asked while an operation is open (by a timer, a queued call) comes once it has closed:
    // rebuilding the alert on screen would replace its text and its answer. Answers whether it waits.
    bool attend_la_fermeture(std::function<void()> operation);
    // Whether a keyed alert is shown; a skipped one beeps its count. Sets the check box's value to use.
    bool alerte_a_montrer(const QString& clef, std::int64_t nb_bips_si_sautee);
    // Builds, shows and hides one operation; returns retour_operateur.
    std::int64_t deroule(const QString& clef, const std::vector<controle_legende>& controles,
                         mise_en_page mise, const QString& texte, const QString& second_texte = {},
                         const QStringList* items = nullptr);
    QString question_boutons(mise_en_page mise, const QString& titre, const QString& texte,
                             const QString& legende1, const QString& legende2, const QString& legende3,
                             const QString& clef);
    QString reponse_par_position(std::int64_t retour, const QStringList& legendes) const;
    QString reponse_menu(const QStringList& items) const;

    void initialise();
    void ajoute_controle(QWidget* controle, const QString& legende);
    void prepare_case(const QString& clef);
    void dimensionne_positionne();
    void validation(QWidget* controle);
    void cb_ne_plus_Action(bool cochee);
    void remplit_menu(const QStringList& items);

    QStringList clefs_consigne_;
    QString clef_consigne_courante_;
    bool valeur_case_ = false;
    std::vector<QWidget*> controles_;
    std::int64_t retour_operateur_ = 0;
    std::int64_t affichee_ = 0;
    bool operateur_absent_ = false;
    int index_menu_ = -1;
    std::function<void(std::int64_t)> bip_;

    QPushButton* bt_un_;
    QPushButton* bt_deux_;
    QPushButton* bt_trois_;
    QCheckBox* cb_ne_plus_;
    label_lien* lien_un_;
    QLabel* canvas_logo_;
    label_bas* label_message_justifie_bas_;
    label_centre* label_message_justifie_centre_;
    label_lien* lien_deux_;
    QPlainTextEdit* ta_texte_;
    QToolButton* bt_menu_;
    QLineEdit* tf_texte_;
    QLabel* label_titre_;
};

} // namespace veldarix
