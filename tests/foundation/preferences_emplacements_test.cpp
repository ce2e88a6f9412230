/*
 * Checks which folder and file each mode of the preferences yields, which older version's file is
 * taken over when the current one is missing, and when the user sees a message. The tests build
 * folders and files in a tree of their own, ask for a location, then look at the path returned,
 * the messages shown and the number of take-overs. An import falls back on older files only if the
 * preferences folder exists: version 5 files are sought in it, version 4 files in the previous
 * version's folder.
 */
#include "foundation/preferences_emplacements.hpp"

#include "foundation/preferences_textes.hpp"
#include "preferences_outils.hpp"

#include <QFileInfo>

namespace veldarix::preferences::essai {
namespace {

class emplacements_preferences : public preferences_isolees {
  protected:
    // Counts the calls by which the search reports that it took an older version's file.
    int reprises = 0;

    void SetUp() override {
        preferences_isolees::SetUp();
        liaisons_application l;
        l.version_anterieure_reprise = [this] { ++reprises; };
        installe_liaisons(std::move(l));
    }

    // Makes the parent folder as well, so creating a version 5 file also creates the preferences
    // folder, while a version 4 file leaves that one missing. A failed ASSERT leaves this helper,
    // not the calling test.
    void cree(const QString& fichier) {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(fichier).path()));
        ecrit(fichier, "<veldarix><a>1</a></veldarix>");
    }
    QString v5(const char* tag) const {
        return dossier_prefs() + QStringLiteral("/Veldarix_") + tag + ".prefs";
    }
    QString v4(const char* tag) const { return dossier_v4() + QStringLiteral("/Veldarix_") + tag + ".prefs"; }
};

TEST_F(emplacements_preferences, FirstQuitCreatesTheFolderWithoutAMessage) {
    // Asked while the folder is still missing: an import gets nothing, and the export that follows
    // creates the folder.
    EXPECT_FALSE(dossier_preferences(mode_preferences::importe));
    EXPECT_EQ(fi_preferences(mode_preferences::exporte), fichier_prefs());
    EXPECT_TRUE(QFileInfo(dossier_prefs()).isDir());
    EXPECT_FALSE(QFileInfo::exists(fichier_prefs())) << "the file is the caller's to write";
    EXPECT_TRUE(messages_vus.montres.isEmpty());
}

TEST_F(emplacements_preferences, FolderModes) {
    ASSERT_TRUE(QDir().mkpath(dossier_prefs()));
    EXPECT_EQ(dossier_preferences(mode_preferences::importe), dossier_prefs());
    EXPECT_EQ(dossier_preferences(mode_preferences::exporte), dossier_prefs());
    EXPECT_EQ(dossier_preferences(mode_preferences::detruit), dossier_prefs());
    // A missing folder of the previous version is an ordinary case, answered by an empty result
    // with no message.
    EXPECT_FALSE(dossier_preferences(mode_preferences::version_precedente));
    EXPECT_FALSE(fi_preferences(mode_preferences::version_precedente));
    ASSERT_TRUE(QDir().mkpath(dossier_v4()));
    EXPECT_EQ(dossier_preferences(mode_preferences::version_precedente), dossier_v4());
    EXPECT_EQ(fi_preferences_version_anterieure(), dossier_v4());
    EXPECT_TRUE(messages_vus.montres.isEmpty());
}

TEST_F(emplacements_preferences, AFileInPlaceOfTheFolderIsRefusedWithTheModesMessage) {
    ASSERT_TRUE(QDir().mkpath(chemin(QStringLiteral("config"))));
    // A plain file now holds the folder's path, so the folder can be neither used nor created.
    ecrit(dossier_prefs(), "pas un dossier");
    EXPECT_FALSE(fi_preferences(mode_preferences::importe));
    EXPECT_TRUE(messages_vus.montres.isEmpty());
    EXPECT_FALSE(fi_preferences(mode_preferences::exporte));
    EXPECT_FALSE(fi_preferences(mode_preferences::detruit));
    // The list is compared whole: one message for the export, then one for the deletion, and none
    // from the import.
    EXPECT_EQ(messages_vus.montres, (QStringList{textes::erreur_enregistrement_preferences,
                                                 textes::erreur_destruction_preferences}));
    EXPECT_EQ(contenu(dossier_prefs()), "pas un dossier");
}

TEST_F(emplacements_preferences, CurrentFileComesFirstAndOlderFilesAreNotLookedAt) {
    cree(fichier_prefs());
    cree(v5("5_11"));
    EXPECT_EQ(fi_preferences(mode_preferences::importe), fichier_prefs());
    EXPECT_EQ(fi_preferences(mode_preferences::detruit), fichier_prefs());
    EXPECT_EQ(reprises, 0);
}

TEST_F(emplacements_preferences, NewestOlderVersionIsTakenOver) {
    cree(v5("5_1"));
    cree(v5("5_0"));
    cree(v4("4_52"));
    // 5_1 comes before 5_0, and both before the version 4 file, although all three exist.
    EXPECT_EQ(fi_preferences(mode_preferences::importe), v5("5_1"));
    EXPECT_EQ(reprises, 1);
    EXPECT_FALSE(fi_preferences(mode_preferences::detruit)) << "older files are never deleted";
    // An export names the current file even when an older one is there to read, so the older file
    // is not overwritten.
    EXPECT_EQ(fi_preferences(mode_preferences::exporte), fichier_prefs());
    EXPECT_TRUE(QFileInfo::exists(v5("5_1")));
}

// It is not enough that the path exists: the folder named 5_11 is passed over and the search goes
// on to 5_02.
TEST_F(emplacements_preferences, AFolderNamedLikeAnOlderFileIsSkipped) {
    ASSERT_TRUE(QDir().mkpath(v5("5_11")));
    cree(v5("5_02"));
    EXPECT_EQ(fi_preferences(mode_preferences::importe), v5("5_02"));
}

TEST_F(emplacements_preferences, VersionFourFilesComeFromThePreviousVersionFolder) {
    // Without this folder the search would end before reaching the version 4 files.
    ASSERT_TRUE(QDir().mkpath(dossier_prefs()));
    cree(v4("4_3"));
    cree(v4("4_0"));
    cree(dossier_prefs() + QStringLiteral("/Veldarix_4_52.prefs")); // a version 4 file is not looked for here
    EXPECT_EQ(fi_preferences(mode_preferences::importe), v4("4_3"));
    EXPECT_EQ(reprises, 1);
}

TEST_F(emplacements_preferences, NoPreviousVersionFolderEndsTheSearchSilently) {
    ASSERT_TRUE(QDir().mkpath(dossier_prefs()));
    EXPECT_FALSE(fi_preferences(mode_preferences::importe));
    // The second import meets a plain file at the folder's path, which must count as no folder.
    ecrit(dossier_v4(), "un fichier, pas un dossier");
    EXPECT_FALSE(fi_preferences(mode_preferences::importe));
    EXPECT_EQ(reprises, 0);
    EXPECT_TRUE(messages_vus.montres.isEmpty());
}

TEST_F(emplacements_preferences, WithoutAPreferencesFolderOlderFilesAreNotSought) {
    // Creates the previous version's folder and its file, but not the preferences folder.
    cree(v4("4_52"));
    EXPECT_FALSE(fi_preferences(mode_preferences::importe));
    EXPECT_EQ(reprises, 0);
}

// Having nothing to delete is no error, unlike a plain file in place of the folder, which brings
// up the deletion's message.
TEST_F(emplacements_preferences, DeletingWithoutACurrentFileIsSilent) {
    ASSERT_TRUE(QDir().mkpath(dossier_prefs()));
    EXPECT_FALSE(fi_preferences(mode_preferences::detruit));
    EXPECT_TRUE(messages_vus.montres.isEmpty());
}

// The user's own folders, with HOME and XDG_CONFIG_HOME pointing into the test's tree.
TEST_F(emplacements_preferences, DefaultsAreVeldarixInTheConfigurationFolderAndDotVeldarixInDocuments) {
    const QByteArray home = qgetenv("HOME");
    const QByteArray config = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", QFile::encodeName(racine.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(chemin(QStringLiteral("config"))));
    // Empty locations make the search fall back on the user's folders, which the two variables now
    // place in the test's tree.
    definit_emplacements({});
    ASSERT_TRUE(QDir().mkpath(dossier_v4()));
    // Both results are kept here and compared only after the locations and the environment are put
    // back.
    const auto fichier = fi_preferences(mode_preferences::exporte);
    const auto v4 = fi_preferences_version_anterieure();
    definit_emplacements({dossier_prefs(), chemin(QStringLiteral("Documents"))});
    for (const auto& [variable, valeur] : {std::pair{"HOME", home}, std::pair{"XDG_CONFIG_HOME", config}}) {
        // A null value means that the variable was not set, so it is removed instead of being left
        // defined and empty.
        if (valeur.isNull())
            qunsetenv(variable);
        else
            qputenv(variable, valeur);
    }
    EXPECT_EQ(fichier, fichier_prefs());
    EXPECT_EQ(v4, dossier_v4());
}

} // namespace
} // namespace veldarix::preferences::essai
