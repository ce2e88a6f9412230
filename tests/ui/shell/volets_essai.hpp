/*
 * Gives a test control over four panes and a record of what is called on them. A
 * volets_enregistres object owns one reponses_volets and registers a factory for each of the
 * contents 0, 1, 4 and 12. Each pane built by these factories keeps a reference to that same
 * struct, so the test sets answers and reads results through r while the panes exist. The object
 * must therefore outlive the panes, as when it is declared before the main window.
 */
#pragma once
// Test panes that offer the services the shell asks of particular panes, with answers the test sets,
// registered in place of the stand-ins for the time of one test.

#include "ui/shell/page_provisoire.hpp"
#include "ui/shell/registre_pages.hpp"
#include "ui/shell/services_volets.hpp"

#include <QStringList>

namespace veldarix::test {

struct reponses_volets {
    bool saisie_valide = true;    // content 0
    bool sans_detail = false;     // content 1
    QStringList depots;           // content 4
    QStringList polices_choisies; // content 7
    int executions = 0;           // content 12
    QStringList journal;          // calls on the services, oldest first
};

class volet_codage_essai : public shell::page_provisoire, public shell::volet_objectif_codage {
  public:
    volet_codage_essai(QWidget* parent, reponses_volets& r) : page_provisoire(0, parent), r_(r) {}
    bool teste_valide_saisie(bool silencieux) override {
        // The flag is formatted as a number, so a silent call is recorded as "teste_valide_saisie
        // 1" and any other as "teste_valide_saisie 0".
        r_.journal << QStringLiteral("teste_valide_saisie %1").arg(silencieux);
        return r_.saisie_valide;
    }
    QString ta_contenu() const override { return QStringLiteral("Chiffres de 0 à 9."); }
    QString tf_codage() const override { return QStringLiteral("Ean 13"); }

  private:
    reponses_volets& r_;
};

class volet_options_essai : public shell::page_provisoire, public shell::volet_objectif_options {
  public:
    volet_options_essai(QWidget* parent, reponses_volets& r) : page_provisoire(1, parent), r_(r) {}
    // Read at each call, so a test can change sans_detail after the pane is built.
    bool label_sans_detail_visible() const override { return r_.sans_detail; }
    QString mention_objectif_eol_saisi() const override { return {}; }
    QString mention_objectif_eol_ascii() const override { return {}; }
    QString mention_objectif_eol_syntaxe() const override { return {}; }
    QString popup_fins_ligne_etiquette() const override { return {}; }
    std::int64_t popup_isbn_index() const override { return 0; }

  private:
    reponses_volets& r_;
};

class volet_fichier_essai : public shell::page_provisoire, public shell::volet_trans_fichier {
  public:
    volet_fichier_essai(QWidget* parent, reponses_volets& r) : page_provisoire(4, parent), r_(r) {}
    // Paths are kept in call order, duplicates included; no file is opened.
    void drop_fichier(const QString& chemin) override { r_.depots << chemin; }

  private:
    reponses_volets& r_;
};

class volet_programmer_essai : public shell::page_provisoire, public shell::volet_serveur_programmer {
  public:
    volet_programmer_essai(QWidget* parent, reponses_volets& r) : page_provisoire(12, parent), r_(r) {}
    // A count rather than a flag, so a test can tell one run from two.
    void executer_fichier_instructions() override { ++r_.executions; }

  private:
    reponses_volets& r_;
};

// Registers the test panes for the life of the object.
struct volets_enregistres {
    reponses_volets r;
    volets_enregistres() {
        // The factories capture this, not a copy of r: the object must stay at its address while
        // they are registered.
        shell::enregistre_page(0, [this](QWidget* p) { return new volet_codage_essai(p, r); });
        shell::enregistre_page(1, [this](QWidget* p) { return new volet_options_essai(p, r); });
        shell::enregistre_page(4, [this](QWidget* p) { return new volet_fichier_essai(p, r); });
        shell::enregistre_page(12, [this](QWidget* p) { return new volet_programmer_essai(p, r); });
    }
    ~volets_enregistres() { shell::oublie_pages_enregistrees(); }
};

} // namespace veldarix::test
