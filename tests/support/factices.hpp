#pragma once
// One fake per seam of the layers below the windows, shared by every test folder: the messages, the
// main-thread poster, the address opener, the developer trace, the application shell and the
// self-training window. Each records what it is asked and answers as the test sets it. (The server's
// displays have their recorder in the server itself: serveur::evenements_sans_interface; the font
// engine's seams are in polices_factices.hpp.)

#include "foundation/bibliotheque_debug.hpp"
#include "foundation/interface_fil_principal.hpp"
#include "foundation/interface_messages.hpp"
#include "foundation/interfaces_shell.hpp"
#include "foundation/site_web.hpp"

#include <QList>
#include <QStringList>
#include <QUrl>

#include <chrono>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace veldarix::essais {

// Every message and question. Each dialogue, a message included, takes the answer the test set: the
// front of `reponses` while it holds any, else what `sur_question` says when it is set, else `reponse`.
// For OK/Cancel and Yes/No, "OK" or "Oui" is true and "Annuler" or "Non" false; for a choice of
// buttons, or a button and a link, the caption given. With no answer set, each takes its default (the
// default argument, else no caption).
class messages_factices final : public interface_messages {
  public:
    QStringList montres;          // the text of every message and question, in order
    QStringList journal;          // every call: "message:<text>" (with " [<key>]" when a key is given),
                                  // "question:<text>", "boutons:<text> [<caption>|<caption>|<caption>]",
                                  // "lien:<text>|<button>|<link>"
    QStringList* vers = &journal; // another fake's journal, to keep one order of every call
    std::int64_t bips = 0;        // beeps asked for
    QString reponse;
    std::deque<QString> reponses; // the answers of the next dialogues, in order
    // Answers a dialogue from its journal line (the program's own actions at that moment included).
    std::function<QString(const QString& ligne)> sur_question;
    bool alerte_a_l_ecran = false;
    // Runs while a message is on screen (what the program shows around it at that moment).
    std::function<void()> pendant_message;

    void message(const QString& texte, const QString& clef, std::int64_t) override {
        note(QStringLiteral("message:") + texte + (clef.isEmpty() ? QString() : " [" + clef + "]"), texte);
        if (pendant_message)
            pendant_message();
    }
    bool proposition_ok_annuler(const QString& texte, bool defaut, const QString&, std::int64_t) override {
        return oui_ou_non(note(QStringLiteral("question:") + texte, texte), defaut, QStringLiteral("OK"),
                          QStringLiteral("Annuler"));
    }
    bool proposition_oui_non(const QString& texte, bool defaut, const QString&, std::int64_t) override {
        return oui_ou_non(note(QStringLiteral("question:") + texte, texte), defaut, QStringLiteral("Oui"),
                          QStringLiteral("Non"));
    }
    QString proposition_multi_boutons(const QString& texte, const QString& legende1, const QString& legende2,
                                      const QString& legende3, const QString&) override {
        return note(QStringLiteral("boutons:") + texte + " [" +
                        QStringList{legende1, legende2, legende3}.join(u'|') + "]",
                    texte);
    }
    QString proposition_bouton_lien(const QString& texte, const QString& bouton, const QString& lien,
                                    const QString&) override {
        return note(QStringLiteral("lien:") + texte + u'|' + bouton + u'|' + lien, texte);
    }
    void bip(std::int64_t n) override { bips += n; }
    bool alerte_affichee() const override { return alerte_a_l_ecran; }

    // Forgets the dialogues shown so far.
    void oublie() {
        montres.clear();
        journal.clear();
    }

  private:
    // Records the dialogue and gives its answer.
    QString note(const QString& ligne, const QString& texte) {
        *vers << ligne;
        montres << texte;
        if (!reponses.empty()) {
            QString suivante = reponses.front();
            reponses.pop_front();
            return suivante;
        }
        return sur_question ? sur_question(ligne) : reponse;
    }
    static bool oui_ou_non(const QString& choix, bool defaut, const QString& oui, const QString& non) {
        return choix == oui ? true : choix == non ? false : defaut;
    }
};

// The main thread as a queue of posted calls that the test runs itself (pompe_jusqua), each once due.
class fil_factice final : public interface_fil_principal {
  public:
    void poster(std::function<void()> travail, int delai_ms) override {
        std::lock_guard verrou(verrou_);
        file_.push_back(
            {std::chrono::steady_clock::now() + std::chrono::milliseconds(delai_ms), std::move(travail)});
    }
    // Runs the posted calls that are due, on the calling thread, until the condition holds; false
    // when the limit passed first.
    template <class Condition>
    bool pompe_jusqua(Condition condition, std::chrono::milliseconds limite = std::chrono::seconds(5)) {
        const auto fin = std::chrono::steady_clock::now() + limite;
        while (!condition()) {
            if (std::chrono::steady_clock::now() > fin)
                return false;
            std::function<void()> travail;
            {
                std::lock_guard verrou(verrou_);
                for (auto it = file_.begin(); it != file_.end(); ++it)
                    if (it->echeance <= std::chrono::steady_clock::now()) {
                        travail = std::move(it->travail);
                        file_.erase(it);
                        break;
                    }
            }
            if (travail)
                travail();
            else
                std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
        return true;
    }

  private:
    struct appel {
        std::chrono::steady_clock::time_point echeance;
        std::function<void()> travail;
    };
    std::mutex verrou_;
    std::deque<appel> file_;
};

// Addresses handed to the desktop, recorded instead of opened.
struct ouvreur_factice {
    QList<QUrl> ouvertes;
    bibliotheque::ouvreur_adresse fonction() {
        return [this](const QUrl& adresse) {
            ouvertes << adresse;
            return true;
        };
    }
};

// Developer traces, recorded instead of shown.
struct afficheur_factice {
    QStringList traces;
    bibliotheque::afficheur_debug fonction() {
        return [this](const QString& texte) { traces << texte; };
    }
};

class application_factice final : public interface_application {
  public:
    QWidget* w_affichee() const override { return fenetre; }
    void reactive_toutes_fenetres() override { ++reactivations; }
    void ramene_toutes_fenetres() override { ++reactivations; }
    QWidget* fenetre = nullptr;
    int reactivations = 0;
};

class formation_factice final : public interface_formation {
  public:
    bool visible() const override { return montree; }
    void maj_w_main(const QString& mot) override { mots << mot; }
    void maj_autres() override { ++rafraichissements; }
    int etape() const override { return etape_courante; }
    bool montree = false;
    QStringList mots;
    int rafraichissements = 0;
    int etape_courante = 0;
};

} // namespace veldarix::essais
