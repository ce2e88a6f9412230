// The column job on a gauge worker whose main thread is the test's loop: the stages a chain passes
// through, the rows shown as each step ends, the export's clipboard content handed to the main thread
// in the firing that ends the export, the report, the stops and cancels, a transcription that resumes
// after a cancel, and the re-transcription of an edited row.
#include "tests/support/factices.hpp"
#include "ui/column/import_colonne.hpp"
#include "ui/column/travail_colonne.hpp"

#include <gtest/gtest.h>

using namespace veldarix;
using namespace veldarix::colonne;
using enum enum_stade_colonne;

namespace {

// Code 39 has no lower-case letters, so the tests get a row in error simply by putting one in a
// cell.
std::unique_ptr<classe_objet_transcripteur> code_39() {
    auto t = std::make_unique<classe_objet_transcripteur>();
    t->init_numero_codage = 3;
    t->chaine_speciale = U"*";
    return t;
}

// Code 39 that asks for the job's cancel when it meets a datum.
class transcripteur_annulant final : public classe_objet_transcripteur {
  public:
    transcripteur_annulant(jauge_noyau& jauge, std::u32string donnee)
        : jauge_(jauge), donnee_(std::move(donnee)) {
        init_numero_codage = 3;
        chaine_speciale = U"*";
    }
    bool transcrit(const texte& donnee) override {
        // The cancel is only requested here; the datum is still transcribed by the base class. The
        // row that triggers the cancel therefore counts among the finished ones.
        if (donnee.car == donnee_)
            jauge_.arret_premature_demande = true;
        return classe_objet_transcripteur::transcrit(donnee);
    }

  private:
    jauge_noyau& jauge_;
    std::u32string donnee_;
};

// The test's main loop, with a look at every wake the worker posts (on the worker's thread).
class fil_avec_crochet final : public interface_fil_principal {
  public:
    explicit fil_avec_crochet(essais::fil_factice& fil) : fil_(fil) {}
    void poster(std::function<void()> travail, int delai_ms) override {
        // The hook runs before the wake is passed on, so it can act before the main loop has seen
        // that wake.
        if (au_reveil)
            au_reveil();
        fil_.poster(std::move(travail), delai_ms);
    }
    // Called on the worker's thread without a lock: set it only while no job is running.
    std::function<void()> au_reveil;

  private:
    essais::fil_factice& fil_;
};

// The pane around a job: its firings apply tic() and end the job where the pane does.
struct conduite {
    // The order of the members matters: each of the gauge's and the job's references points to a
    // member declared above it, which is built earlier and destroyed later.
    essais::fil_factice fil;
    fil_avec_crochet fil_jauge{fil};
    essais::messages_factices messages;
    jauge_noyau jauge{fil_jauge, messages, {}};
    travail_colonne travail{jauge};
    std::vector<affichage_tic> tics;
    std::vector<enum_stade_colonne> stades;
    bool fin = false;

    conduite() {
        // The body of the gauge's worker: the job runs there, while the firings below run on the
        // test's loop.
        jauge.Run = [this] { travail.execute(); };
        jauge.sur_timer = [this](std::int64_t) {
            // The tic is applied first, then the stage is recorded, so tics and stades keep the
            // same length and order.
            tics.push_back(travail.tic());
            stades.push_back(donnees().stade);
            // The job being finished is not enough: the gauge must also be at its last firing,
            // which is asked only once the job is done. Ending the gauge earlier could lose what
            // that last firing shows.
            if (travail.fini() && jauge.tir_final()) {
                jauge.terminer();
                fin = true;
            }
        };
    }

    // Returns a copy, so a test looks at a fixed snapshot and not at data the worker may still
    // change.
    donnees_colonne donnees() const {
        return travail.lit([](const donnees_colonne& d) { return d; });
    }

    // Runs an action as the pane starts it; the import actions read the text given.
    bool lance(const QString& action, std::optional<QString> texte = {},
               std::unique_ptr<classe_objet_transcripteur> transcripteur = code_39(),
               enum_formats format = enum_formats::texte, bool rapport = true) {
        const etapes_action e = etapes(action);
        // Emptying comes before the job is prepared and started, so an import replaces the
        // previous column, while a transcription or an export alone keeps the rows it has to work
        // on.
        if (e.vider)
            travail.vide_tableau();
        reglages_travail r;
        r.action = action;
        r.texte_presse_papier = std::move(texte);
        // The transcriber is handed over only if the action has a transcription step, so callers
        // may pass nullptr for the other actions.
        if (e.transcrire)
            r.transcripteur = std::move(transcripteur);
        r.format = format;
        r.protection_texte = false;
        r.police = QStringLiteral("C39T36N");
        r.corps = 36;
        r.rapport_final = rapport;
        // Without this reset, a second launch on the same object would find the flag of the first
        // and take that earlier end for its own.
        fin = false;
        travail.prepare(std::move(r));
        jauge.commencer();
        // Waits for two things: the firing that ended the job and the worker having left Run.
        // After that the data are at rest and another action can be launched.
        return fil.pompe_jusqua([&] { return fin && !jauge.run_en_cours(); });
    }

    contenu_export presse_papier() const {
        // Gives the first content found in the recorded tics. They pile up from one launch to the
        // next, so a test interested in a later export clears them before it.
        for (const affichage_tic& t : tics)
            if (!t.presse_papier.empty())
                return t.presse_papier;
        return {};
    }
};

} // namespace

TEST(TravailColonne, LaChaineComplete) {
    conduite c;
    // A datum in quotes that a spreadsheet did not put there keeps them, and Code 39 refuses them.
    ASSERT_TRUE(
        c.lance(action::importer_transcrire_exporter, QStringLiteral("A\r\n\r\nB\r\n\"a\"\r\nC\r\n")));
    const donnees_colonne d = c.donnees();
    EXPECT_EQ(d.stade, export_montre);
    // Five rows come from the text: the empty line counts as one, and the \r\n after C does not
    // add a sixth.
    EXPECT_EQ(d.tableau_a_coder, (std::vector<QString>{"A", "", "B", "\"a\"", "C"}));
    ASSERT_EQ(d.tableau_a_imprimer.size(), 5u);
    EXPECT_TRUE(d.tableau_a_imprimer[1].isEmpty());
    EXPECT_EQ(d.tableau_mentions_erreurs, (std::vector<QString>{"", "", "", "Erreur", ""}));
    // Indices start at 0, so the quoted datum, fourth in the column, is row 3.
    EXPECT_EQ(d.tableau_indices_erreurs, std::vector<std::int64_t>{3});
    EXPECT_EQ(d.nbLignesImporteesEtAffichees, 5);
    EXPECT_EQ(d.nbLignesTranscritesEtAffichees, 5);
    // The export counts every row, the blank one and the one in error included; the next two
    // counts say how many of each were among them.
    EXPECT_EQ(d.nbLignesExportees, 5);
    EXPECT_EQ(d.nbLignesExporteesErreur, 1);
    EXPECT_EQ(d.nbLignesExporteesVierges, 1);
    EXPECT_EQ(d.lignes_table, 5);

    // The stages only go forward, each step shown before the next one starts.
    EXPECT_TRUE(std::is_sorted(c.stades.begin(), c.stades.end()));
    // Keeps only the stages that mean a step is on display. Several firings may record the same
    // stage, and since std::unique removes only neighbouring repeats, a step shown twice at
    // separate moments would still be caught.
    std::vector<enum_stade_colonne> montres;
    std::copy_if(c.stades.begin(), c.stades.end(), std::back_inserter(montres), [](enum_stade_colonne s) {
        return s == import_montre || s == transcription_montree || s == export_montre;
    });
    montres.erase(std::unique(montres.begin(), montres.end()), montres.end());
    EXPECT_EQ(montres, (std::vector{import_montre, transcription_montree, export_montre}));

    const contenu_export contenu = c.presse_papier();
    ASSERT_EQ(contenu.size(), 3u);
    // The blank row 1 leaves an empty line, hence the two line ends after row 0. The row in error
    // exports its message like any other text, and nothing follows the last row.
    EXPECT_EQ(contenu[0].donnees, (d.tableau_a_imprimer[0] + "\n\n" + d.tableau_a_imprimer[2] + "\n" +
                                   d.tableau_a_imprimer[3] + "\n" + d.tableau_a_imprimer[4])
                                      .toUtf8());
    // The last entry carries the name of the format; the text export has 3 entries, the HTML table
    // further down has 2.
    EXPECT_EQ(contenu[2].donnees, "format texte");

    ASSERT_EQ(c.messages.montres.size(), 1u);
    // The duration varies from run to run, so it is cut out of the message itself, between
    // "réalisée en " and the next line end. All the rest is compared word for word.
    EXPECT_EQ(c.messages.montres[0],
              rapport_initie(action::importer_transcrire_exporter) + "Opération réalisée en " +
                  c.messages.montres[0].section("réalisée en ", 1).section(u'\n', 0, 0) +
                  QString::fromUtf16(
                      u"\n\n5 lignes ont été importées puis transcrites puis exportées, dont\u00A0:\n"
                      u"- une a été détectée vierge\n"
                      u"- une a été détectée en erreur de transcription"));
    QStringList mentions;
    // A tic carries a mention only at some firings; gathered in order, they must give each step's
    // title exactly once.
    for (const affichage_tic& t : c.tics)
        if (t.mention)
            mentions << *t.mention;
    EXPECT_EQ(mentions, (QStringList{"Examen du presse-papier", "Import du presse-papier",
                                     "Transcription de la colonne", "Export dans le presse-papier"}));
}

TEST(TravailColonne, ImportsArretes) {
    struct cas_arret {
        const char* nom;
        std::optional<QString> texte;
        QString message;
        std::size_t lignes;
        bool rapport;
        enum_stade_colonne stade;
    };
    // The tab at the head of the third row and the tab after C both leave A and B in the table,
    // since the row holding the tab is not delivered. Only the first of the two is followed by a
    // report. The first two cases import nothing, so the stage stays at vide.
    const cas_arret cas[] = {
        {"sans texte", std::nullopt, "Le presse-papier ne contient pas de colonne !", 0, false, vide},
        {"fins de ligne", QStringLiteral("\r\n\r\n"), message_import(issue_import::aucune_ligne), 0, false,
         vide},
        {"tabulation en tête", QStringLiteral("A\rB\r\tC"),
         message_import(issue_import::plusieurs_colonnes_debut), 2, true, import_en_cours},
        {"tabulation après", QStringLiteral("A\rB\rC\tD"),
         message_import(issue_import::plusieurs_colonnes_suite), 2, false, import_en_cours},
    };
    for (const cas_arret& a : cas) {
        SCOPED_TRACE(a.nom);
        conduite c;
        ASSERT_TRUE(c.lance(action::importer_transcrire, a.texte));
        const donnees_colonne d = c.donnees();
        EXPECT_EQ(d.tableau_a_coder.size(), a.lignes);
        EXPECT_EQ(d.lignes_table, static_cast<std::int64_t>(a.lignes))
            << "the rows imported are in the table";
        EXPECT_TRUE(d.tableau_a_imprimer.empty()) << "no transcription after a stop";
        EXPECT_EQ(d.stade, a.stade);
        ASSERT_GE(c.messages.montres.size(), 1u);
        // The stop message comes under the heading of the whole chain, not of the import step
        // alone.
        EXPECT_EQ(c.messages.montres[0], rapport_initie(action::importer_transcrire) + a.message);
        EXPECT_EQ(c.messages.montres.size(), a.rapport ? 2u : 1u);
        if (a.rapport) {
            // The transcription that never started is reported as 0 rows with the cut-short mark,
            // in the same words as after a cancel.
            EXPECT_TRUE(
                c.messages.montres[1].endsWith("\n\n2 lignes ont été importées\n\n0 lignes ont été "
                                               "transcrites (quantité restreinte par annulation opérateur)"))
                << c.messages.montres[1].toStdString();
        }
    }
}

TEST(TravailColonne, AnnulationAvantLaPremiereLigne) {
    conduite c;
    // The cancel is asked at the first firing, the end of the examination of the text.
    c.jauge.sur_timer = [&c, premier = true](std::int64_t) mutable {
        c.tics.push_back(c.travail.tic());
        // std::exchange gives true once and false from then on, so the cancel is requested at the
        // first firing only.
        if (std::exchange(premier, false))
            c.jauge.arret_premature_demande = true;
        if (c.travail.fini() && c.jauge.tir_final()) {
            c.jauge.terminer();
            c.fin = true;
        }
    };
    ASSERT_TRUE(c.lance(action::importer_transcrire_exporter, QStringLiteral("A\rB")));
    EXPECT_EQ(c.donnees().stade, vide);
    ASSERT_EQ(c.messages.montres.size(), 1u) << "the report, and no message of the import";
    // All three steps have 0 rows, so they share the combined line; the mark comes from the import
    // having been cut short.
    EXPECT_TRUE(c.messages.montres[0].endsWith(
        "\n\n0 lignes ont été importées puis transcrites puis exportées (quantité restreinte par annulation "
        "opérateur)"))
        << c.messages.montres[0].toStdString();
    // An export with no rows hands no content to the main thread.
    EXPECT_TRUE(c.presse_papier().empty());
}

TEST(TravailColonne, UneTranscriptionAnnuleeReprendOuElleSEstArretee) {
    conduite c;
    QStringList lignes;
    for (int i = 0; i < 100; ++i)
        lignes << QStringLiteral("L%1").arg(i);
    // The import alone needs no transcriber, and with the report off no message is left for the
    // later check to trip over.
    ASSERT_TRUE(c.lance(action::importer, lignes.join("\r\n"), nullptr, enum_formats::texte, false));
    // The rows run from L0 to L99, so L39 is the fortieth. The cancel is requested while it is
    // being transcribed, it is completed all the same, and 40 rows remain.
    ASSERT_TRUE(c.lance(action::transcrire, {}, std::make_unique<transcripteur_annulant>(c.jauge, U"L39"),
                        enum_formats::texte, false));
    donnees_colonne d = c.donnees();
    EXPECT_EQ(d.stade, transcription_montree);
    EXPECT_EQ(d.nbLignesTranscritesEtAffichees, 40);
    EXPECT_EQ(d.tableau_a_imprimer.size(), 40u);

    // This action does not empty the table, so the work goes on from row 40. The report then
    // speaks of 100 rows, the total transcribed, and not of the 60 added by this run.
    ASSERT_TRUE(c.lance(action::transcrire, {}, code_39()));
    d = c.donnees();
    EXPECT_EQ(d.nbLignesTranscritesEtAffichees, 100);
    EXPECT_TRUE(c.messages.montres.back().endsWith("\n\n100 lignes ont été transcrites"))
        << c.messages.montres.back().toStdString();
}

TEST(TravailColonne, ExportAnnuleGardeLesPremieresLignes) {
    conduite c;
    ASSERT_TRUE(c.lance(action::importer_transcrire, QStringLiteral("A\rB\rC\rD"), code_39(),
                        enum_formats::texte, false));
    // Drops the tics of the first run, so the content found below can only come from the export.
    c.tics.clear();
    // The user cancels as the first exported row wakes the display.
    c.fil_jauge.au_reveil = [&c] {
        // This runs on the worker's thread at each wake, and the stage is what tells an export
        // wake from an earlier one. The worker sees the request after its first row and stops
        // there.
        if (c.donnees().stade == export_en_cours)
            c.jauge.arret_premature_demande = true;
    };
    ASSERT_TRUE(c.lance(action::exporter, {}, nullptr, enum_formats::html_tableau, true));
    const contenu_export contenu = c.presse_papier();
    ASSERT_EQ(contenu.size(), 2u);
    EXPECT_EQ(contenu[1].donnees, "HTML tableau");
    EXPECT_EQ(QString::fromUtf8(contenu[0].donnees).count("<tr"), 1);
    const donnees_colonne d = c.donnees();
    // A cancelled export still reaches its shown stage, and the row already exported is delivered
    // in a complete content.
    EXPECT_EQ(d.stade, export_montre);
    EXPECT_EQ(d.nbLignesExportees, 1);
    ASSERT_EQ(c.messages.montres.size(), 1u);
    EXPECT_TRUE(c.messages.montres[0].endsWith(
        "\n\nUne ligne a été exportée (quantité restreinte par annulation opérateur)"))
        << c.messages.montres[0].toStdString();
}

TEST(TravailColonne, RetranscriptionDUneLigneModifiee) {
    conduite c;
    ASSERT_TRUE(c.lance(action::importer_transcrire, QStringLiteral("A\rb\rC\r\rE"), code_39(),
                        enum_formats::texte, false));
    // The lower-case b at index 1 is the only datum refused, and the empty line at index 3 is the
    // only blank.
    EXPECT_EQ(c.donnees().tableau_indices_erreurs, std::vector<std::int64_t>{1});
    EXPECT_EQ(c.donnees().nbLignesTranscritesVierges, 1);

    // In error → transcribed; transcribed → in error below an earlier error; blank → transcribed.
    EXPECT_FALSE(c.travail.change_cellule(0, "A"));
    // change_cellule returns true only if the datum really changes, which is why putting "A" back
    // into row 0 just above gave false.
    ASSERT_TRUE(c.travail.change_cellule(1, "B"));
    EXPECT_TRUE(c.travail.retranscrit_ligne(1).erreurs_changees);
    // Row 1 has just left the error list, which is now empty; this edit puts row 0 into it.
    ASSERT_TRUE(c.travail.change_cellule(0, "a"));
    EXPECT_TRUE(c.travail.retranscrit_ligne(0).erreurs_changees);
    ASSERT_TRUE(c.travail.change_cellule(4, "e"));
    c.travail.retranscrit_ligne(4);
    ASSERT_TRUE(c.travail.change_cellule(3, "D"));
    // Going from blank to transcribed lowers the blank count from 1 to 0 but does not touch the
    // error list, so erreurs_changees is false even though the row was transcribed.
    const retranscription r = c.travail.retranscrit_ligne(3);
    EXPECT_TRUE(r.transcrite);
    EXPECT_FALSE(r.erreurs_changees);
    const donnees_colonne d = c.donnees();
    // The list has to stay in ascending order whatever order the rows were edited in, and rows 1
    // and 3 must not be in it.
    EXPECT_EQ(d.tableau_indices_erreurs, (std::vector<std::int64_t>{0, 4}));
    EXPECT_EQ(d.nbLignesTranscritesVierges, 0);
    EXPECT_EQ(d.tableau_mentions_erreurs, (std::vector<QString>{"Erreur", "", "", "", "Erreur"}));

    // A row beyond the transcription changes nothing but its datum.
    EXPECT_FALSE(c.travail.change_cellule(9, "X"));
    EXPECT_FALSE(c.travail.retranscrit_ligne(9).transcrite);
}

TEST(TravailColonne, ViderEtEffacerLaTranscription) {
    conduite c;
    ASSERT_TRUE(c.lance(action::importer_transcrire_exporter, QStringLiteral("A\rb"), code_39(),
                        enum_formats::texte, false));
    // Returns true because a transcription was there to erase. The imported data stay and the
    // stage falls back to import_montre, so a new transcription can start from the same rows.
    EXPECT_TRUE(c.travail.raz_transcription());
    donnees_colonne d = c.donnees();
    EXPECT_EQ(d.stade, import_montre);
    EXPECT_EQ(d.tableau_a_coder.size(), 2u);
    EXPECT_TRUE(d.tableau_a_imprimer.empty() && d.tableau_indices_erreurs.empty());
    EXPECT_EQ(d.nbLignesExportees, 0);
    EXPECT_FALSE(c.travail.raz_transcription()) << "nothing shown: nothing changes";

    // The table is emptied by lance() before the job starts; the job itself has no row to handle
    // and only brings the report.
    ASSERT_TRUE(c.lance(action::vider, {}, nullptr, enum_formats::texte, true));
    d = c.donnees();
    EXPECT_EQ(d.stade, vide);
    EXPECT_EQ(d.lignes_table, 0);
    EXPECT_TRUE(d.tableau_a_coder.empty());
    ASSERT_EQ(c.messages.montres.size(), 1u);
    EXPECT_TRUE(c.messages.montres[0].startsWith(rapport_initie(action::vider) + "Opération réalisée en "));
    // The report must not mention rows at all, not even a line saying that 0 were handled.
    EXPECT_FALSE(c.messages.montres[0].contains("ligne"));
}
