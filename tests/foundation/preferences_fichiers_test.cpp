/*
 * Runs whole saves and restores of the settings: the preferences file written at quit and read at
 * start-up, and the state files a user saves or opens. The fixture installs two participants that
 * move their values through the shared dictionary, and it records the calls, prompts and
 * broadcasts they cause, so a test can check what happened and in what order. Values in memory are
 * changed between a save and a restore, so that what comes back can only have come from the file.
 * The cases that must fail also check that settings and files stay as they were and that the user
 * sees the right message, or none.
 */
#include "foundation/preferences_fichiers.hpp"

#include "foundation/preferences_accesseurs.hpp"
#include "foundation/preferences_textes.hpp"
#include "foundation/preferences_xml.hpp"
#include "preferences_outils.hpp"

#include <QFileInfo>

namespace veldarix::preferences::essai {
namespace {

// Two participants as the application has them: the application object, whose help switch goes
// into the preferences file only, and the main window with its panes, which write `nb_reglages`
// integers in both contexts.
class fichiers_preferences : public preferences_isolees {
  protected:
    // Starts true while the files in these tests hold False, so a file applied by mistake shows at
    // once.
    bool aide = true;
    // Settings start at 7 and state files hold 3, so counting the 3s tells how many settings a
    // restore reached, and counting the 7s how many it left alone.
    std::vector<std::int64_t> reglages = std::vector<std::int64_t>(50, 7);
    QStringList ordre;
    QStringList diffusions;
    QStringList fichiers_proposes;
    // What both file choosers answer. Left empty, it plays a user who cancels.
    std::optional<QString> choix;

    void SetUp() override {
        preferences_isolees::SetUp();
        // These callbacks capture the fixture, so they must not outlive it; the base class's
        // TearDown replaces them with empty bindings.
        liaisons_application l;
        l.participants = {
            [this](contexte_parametres contexte, direction_parametres direction) {
                ordre << QStringLiteral("app ") + texte(contexte) + u' ' + texte(direction);
                // Only the init context moves the help switch. This is why a preferences file
                // carries 51 keys and a state file 50.
                if (contexte == contexte_parametres::init)
                    parametre_boolean(aide, direction, QStringLiteral("globale"), QStringLiteral("aide"),
                                      false);
            },
            [this](contexte_parametres contexte, direction_parametres direction) {
                ordre << QStringLiteral("w_main ") + texte(contexte) + u' ' + texte(direction);
                // The keys are panneau_0 to panneau_49, group and name joined by an underscore,
                // which is the form etat_de writes by hand.
                for (std::size_t i = 0; i < reglages.size(); ++i)
                    parametre_integer(reglages[i], direction, QStringLiteral("panneau"), QString::number(i));
            },
        };
        l.maj_depuis = [this](mot_maj mot) { diffusions << texte(mot); };
        l.choisit_fichier_a_enregistrer = [this](const QString& nom) {
            fichiers_proposes << nom;
            return choix;
        };
        l.choisit_fichier_a_lire = [this](const QString& invite) {
            fichiers_proposes << invite;
            return choix;
        };
        installe_liaisons(std::move(l));
    }

    // A state file as another run would have written it, with `n` of the settings set to 3.
    QString etat_de(std::size_t n, const QString& nom = QStringLiteral("etat.veldarix")) {
        // Replaces the content of the shared dictionary and leaves the written entries in it, so
        // call this before filling the dictionary for a test.
        dictionnaire_parametres = {};
        for (std::size_t i = 0; i < n; ++i)
            dictionnaire_parametres[QStringLiteral("panneau_") + QString::number(i)] = QStringLiteral("3");
        const QString fichier = chemin(nom);
        EXPECT_TRUE(exporte_xml(fichier));
        return fichier;
    }

    std::size_t reglages_a(std::int64_t valeur) const {
        // std::count gives a signed number; the cast lets callers compare it with size() without
        // mixing signs.
        return static_cast<std::size_t>(std::count(reglages.begin(), reglages.end(), valeur));
    }
};

TEST_F(fichiers_preferences, QuitThenStartUpRestoresTheSettings) {
    exporte_preferences();
    EXPECT_EQ(ordre, (QStringList{QStringLiteral("app init export"), QStringLiteral("w_main init export")}));
    EXPECT_TRUE(xmllint_accepte(fichier_prefs()));
    // Memory now differs from the file in each setting, so the checks below fail if the import
    // skips one.
    aide = false;
    std::fill(reglages.begin(), reglages.end(), 0);
    ordre.clear();
    ASSERT_TRUE(importe_preferences());
    EXPECT_EQ(ordre, (QStringList{QStringLiteral("app init import"), QStringLiteral("w_main init import")}));
    EXPECT_TRUE(aide);
    EXPECT_EQ(reglages_a(7), reglages.size());
    // 50 integers and the help switch. The export pass must not add to this counter, or it would
    // reach 102.
    EXPECT_EQ(nb_preferences_fi_etat_exportees, 51);
    EXPECT_TRUE(messages_vus.montres.isEmpty());
}

TEST_F(fichiers_preferences, StartUpWithNoUsableFileAppliesNothing) {
    // A null array stands for no file at all, while "" is not null and gives a file of zero bytes.
    // The binary case passes its length because its first byte is zero and would otherwise end the
    // text.
    const std::pair<const char*, QByteArray> cas[] = {
        {"missing", {}},
        {"empty", ""},
        {"damaged", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><veldarix><globale_aide>False</globale_aide>"},
        {"foreign", "<autre><globale_aide>False</globale_aide></autre>"},
        {"no entry", "<veldarix></veldarix>"},
        {"binary", QByteArray("\0\1\2\3\xff", 5)},
    };
    for (const auto& [nom, octets] : cas) {
        SCOPED_TRACE(nom);
        // Takes away the previous case's file, so that the missing case holds wherever it stands
        // in the table.
        QFile::remove(fichier_prefs());
        if (!octets.isNull()) {
            ASSERT_TRUE(QDir().mkpath(dossier_prefs()));
            ecrit(fichier_prefs(), octets);
        }
        ordre.clear();
        EXPECT_FALSE(importe_preferences());
        EXPECT_TRUE(ordre.isEmpty());
        EXPECT_TRUE(aide);
        if (!octets.isNull()) {
            EXPECT_EQ(contenu(fichier_prefs()), octets) << "the user's file is left as it was";
        }
    }
    EXPECT_TRUE(messages_vus.montres.isEmpty());
}

TEST_F(fichiers_preferences, AnOlderVersionsFileIsTakenOverAndKeptAsItWas) {
    int reprises = 0;
    // Starts from a copy of the installed bindings, because installing a new set replaces the old
    // one and would lose the participants.
    liaisons_application l = liaisons();
    l.version_anterieure_reprise = [&] { ++reprises; };
    installe_liaisons(l);
    ASSERT_TRUE(QDir().mkpath(dossier_v4()));
    const QString ancien = dossier_v4() + QStringLiteral("/Veldarix_4_52.prefs");
    // Three keys: two that a participant asks for, with values unlike those in memory, and one
    // that none asks for.
    ecrit(ancien, "<?xml version=\"1.0\" encoding=\"UTF-8\"?><veldarix><globale_aide>False</globale_aide>"
                  "<panneau_0>5</panneau_0><inconnue>x</inconnue></veldarix>");
    ASSERT_TRUE(QDir().mkpath(dossier_prefs()));
    ASSERT_TRUE(importe_preferences());
    EXPECT_EQ(reprises, 1);
    EXPECT_FALSE(aide);
    EXPECT_EQ(reglages[0], 5);
    EXPECT_EQ(reglages_a(7), reglages.size() - 1) << "settings absent from the file keep their values";
    // Reading a setting takes its key out of the dictionary: of the three keys read, globale_aide
    // and panneau_0 are gone and inconnue is left.
    EXPECT_EQ(dictionnaire_parametres.size(), 1u) << "a key nobody asks for stays, without effect";

    exporte_preferences();
    EXPECT_TRUE(QFileInfo::exists(fichier_prefs()));
    EXPECT_FALSE(contenu(fichier_prefs()).contains("inconnue")) << "unknown keys are not carried over";
    EXPECT_TRUE(contenu(ancien).contains("<inconnue>x</inconnue>"));
    reprises = 0;
    ASSERT_TRUE(importe_preferences());
    EXPECT_EQ(reprises, 0) << "the next start-up finds the current file";
}

TEST_F(fichiers_preferences, QuitWithoutAUsableFolderTellsTheUserAndWritesNothing) {
    ASSERT_TRUE(QDir().mkpath(chemin(QStringLiteral("config"))));
    // A plain file stands where the folder should be, so the folder cannot be created. The export
    // has to notice this before it calls any participant.
    ecrit(dossier_prefs(), "x");
    exporte_preferences();
    EXPECT_TRUE(ordre.isEmpty());
    EXPECT_EQ(messages_vus.montres, QStringList{textes::erreur_enregistrement_preferences});
    EXPECT_EQ(contenu(dossier_prefs()), "x");
}

TEST_F(fichiers_preferences, DeletingRemovesOnlyTheCurrentFile) {
    const QString v5 = dossier_prefs() + QStringLiteral("/Veldarix_5_11.prefs");
    exporte_preferences();
    // A neighbour in the same folder with another version in its name: deletion must go by the
    // exact file name, not by folder or extension.
    ecrit(v5, "<veldarix><a>1</a></veldarix>");
    detruit_preferences();
    EXPECT_FALSE(QFileInfo::exists(fichier_prefs()));
    EXPECT_TRUE(QFileInfo::exists(v5));
    // Nothing is left to delete this time, and that is not an error, so no message may appear.
    detruit_preferences();
    EXPECT_TRUE(messages_vus.montres.isEmpty());
}

TEST_F(fichiers_preferences, AStateFileThatCannotBeDeletedIsReported) {
    // A folder in the file's place makes the deletion fail whatever the rights of the account that
    // runs the tests, root included.
    ASSERT_TRUE(
        QDir().mkpath(fichier_prefs() + QStringLiteral("/dedans"))); // a non-empty folder of that name
    detruit_preferences();
    EXPECT_EQ(messages_vus.montres, QStringList{textes::erreur_destruction_preferences});
}

TEST_F(fichiers_preferences, SavingAStateWritesTheStateOfTheRequest) {
    choix = chemin(QStringLiteral("etat.veldarix"));
    exporte_fichier_etat();
    EXPECT_EQ(fichiers_proposes, QStringList{QStringLiteral("etat")});
    EXPECT_EQ(messages_vus.montres, QStringList{textes::etat_enregistre});
    EXPECT_TRUE(xmllint_accepte(*choix));
    const QByteArray octets = contenu(*choix);
    EXPECT_TRUE(octets.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?><veldarix"));
    EXPECT_FALSE(octets.contains("globale_aide")) << "the help switch belongs to the preferences file only";
    // Emptied first, so that the 50 entries counted next come from the file.
    dictionnaire_parametres = {};
    EXPECT_EQ(importe_xml_depuis_fichier(*choix), 50);
}

TEST_F(fichiers_preferences, SavingAStateCancelledOrFailedWritesNothingElse) {
    // No choice has been set, so this is the cancelled dialog: no message and no file. The failed
    // write further down does have a choice, and is reported.
    exporte_fichier_etat();
    EXPECT_TRUE(messages_vus.montres.isEmpty());
    EXPECT_TRUE(QDir(racine.path()).entryList(QDir::Files).isEmpty());

    choix = chemin(QStringLiteral("absent/etat.veldarix"));
    exporte_fichier_etat();
    EXPECT_EQ(messages_vus.montres, QStringList{textes::erreur_ecriture_etat});
}

TEST_F(fichiers_preferences, RestoringAStateAppliesItAndSaysHowComplete) {
    const QString complet = etat_de(50, QStringLiteral("complet.veldarix"));
    ASSERT_TRUE(importe_fichier_etat(complet));
    // The number of keys a state export yields here, against which the restored keys are counted:
    // 50 of 50 is a total restore.
    EXPECT_EQ(nb_preferences_fi_etat_exportables, 50);
    EXPECT_EQ(reglages_a(3), 50u);
    EXPECT_TRUE(aide) << "context etat leaves the help switch alone";
    EXPECT_EQ(diffusions, QStringList{QStringLiteral("etat")});

    std::fill(reglages.begin(), reglages.end(), 7);
    // 48 keys of 50 are still applied, with the partial message, and the two absent settings keep
    // their 7. With 47 of 50 the file is refused, as the table of unusable files shows.
    ASSERT_TRUE(importe_fichier_etat(etat_de(48, QStringLiteral("partiel.veldarix"))));
    EXPECT_EQ(reglages_a(3), 48u);
    EXPECT_EQ(messages_vus.montres, (QStringList{textes::etat_total, textes::etat_partiel}));
}

TEST_F(fichiers_preferences, TheCountOfExportableKeysIsTakenOncePerRun) {
    ASSERT_TRUE(importe_fichier_etat(etat_de(50)));
    // If the count were taken again it would be 60, and 50 keys of 60 would no longer earn the
    // message for a total restore.
    reglages.resize(60, 7); // a pane added later in the run
    ASSERT_TRUE(importe_fichier_etat(etat_de(50)));
    EXPECT_EQ(nb_preferences_fi_etat_exportables, 50);
    EXPECT_EQ(messages_vus.montres, (QStringList{textes::etat_total, textes::etat_total}));
}

TEST_F(fichiers_preferences, UnusableStateFilesAreRefusedAndApplyNothing) {
    const QString etranger = chemin(QStringLiteral("etranger.xml"));
    ecrit(etranger, "<?xml version=\"1.0\" encoding=\"UTF-8\"?><autre><panneau_0>3</panneau_0></autre>");
    const QString endommage = chemin(QStringLiteral("endommage.veldarix"));
    // Twenty bytes cover the eleven of the closing root tag and part of the last entry, so the
    // document is no longer well formed.
    ecrit(endommage, contenu(etat_de(50)).chopped(20));
    const QString binaire = chemin(QStringLiteral("image.png"));
    ecrit(binaire, QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
    const QString vide = chemin(QStringLiteral("vide.veldarix"));
    ecrit(vide, "");
    // Only a well-formed document with another root gets the foreign message. The 47-key file is
    // well formed too but too incomplete, so it shares the message of the damaged ones.
    const std::pair<QString, QString> cas[] = {
        {etranger, textes::etat_etranger},
        {etat_de(47, QStringLiteral("47.veldarix")), textes::etat_endommage},
        {endommage, textes::etat_endommage},
        {binaire, textes::etat_endommage},
        {vide, textes::etat_endommage},
        {chemin(QStringLiteral("absent.veldarix")), textes::etat_endommage},
        {chemin(QStringLiteral("Documents")), textes::etat_endommage},
    };
    for (const auto& [fichier, message] : cas) {
        SCOPED_TRACE(fichier.toStdString());
        messages_vus.montres.clear();
        // An absent file or a folder reads as an empty array both times, so the comparison below
        // works for those cases as well.
        const QByteArray avant = contenu(fichier);
        EXPECT_FALSE(importe_fichier_etat(fichier));
        EXPECT_EQ(messages_vus.montres, QStringList{message});
        // All settings are still 7, even for the 47-key file: completeness is judged before any
        // value is applied.
        EXPECT_EQ(reglages_a(7), reglages.size());
        EXPECT_TRUE(diffusions.isEmpty());
        EXPECT_EQ(contenu(fichier), avant);
    }
}

TEST_F(fichiers_preferences, ChoosingAStateFileToRestore) {
    choisit_importe_fichier_etat();
    EXPECT_EQ(fichiers_proposes, QStringList{textes::invite_fichier_etat});
    EXPECT_TRUE(messages_vus.montres.isEmpty());

    // The same call as above, now with an answer from the chooser, so it goes on to a full
    // restore.
    choix = etat_de(50);
    choisit_importe_fichier_etat();
    EXPECT_EQ(reglages_a(3), 50u);
    EXPECT_EQ(messages_vus.montres, QStringList{textes::etat_total});
}

TEST_F(fichiers_preferences, WithoutTheApplicationsBindingsNothingHappens) {
    // Drops the participants and both choosers that SetUp installed. Each entry point must cope
    // with a binding that is not set.
    installe_liaisons({});
    exporte_fichier_etat();
    choisit_importe_fichier_etat();
    EXPECT_FALSE(importe_preferences());
    // With no participant there is nothing to collect, yet a well-formed file is still written.
    exporte_preferences();
    EXPECT_TRUE(xmllint_accepte(fichier_prefs()));
    EXPECT_TRUE(messages_vus.montres.isEmpty());
}

} // namespace
} // namespace veldarix::preferences::essai
