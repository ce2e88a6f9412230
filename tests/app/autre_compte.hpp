#pragma once
// Another account of the machine, simulated with setpriv (util-linux), which only root may use: run as
// another user, the tests that need it say so and skip. The server runs under an account of its own.

#include "serveur_sans_fenetre.hpp"

#include "tests/support/droits_fichiers.hpp"

#include <QDir>
#include <QStandardPaths>

#include <gmock/gmock.h>

#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

inline constexpr uid_t compte_du_serveur = 4242; // the account that runs the server, root's privileges aside
inline constexpr uid_t autre_compte = 65534;     // nobody

inline QStringList sous_le_compte(uid_t compte) {
    return {QStringLiteral("setpriv"), QStringLiteral("--reuid=%1").arg(compte),
            QStringLiteral("--regid=%1").arg(compte), QStringLiteral("--clear-groups")};
}

// Why another account cannot be simulated here; empty when it can.
inline std::string sans_autre_compte() {
    if (::geteuid() != 0) {
        return "another account is simulated with setpriv, which only root may run";
    }
    if (QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty()) {
        return "setpriv (util-linux) is missing";
    }
    return {};
}

#define EXIGE_UN_AUTRE_COMPTE()                                                                              \
    if (const std::string raison = sans_autre_compte(); !raison.empty()) {                                   \
        GTEST_SKIP() << raison;                                                                              \
    }

class autre_compte_test : public serveur_sans_fenetre {
  protected:
    void SetUp() override {
        // Every account reaches the temporary tree, as it reaches a machine's shared folder.
        prepare_dossiers();
        ::chmod(QFile::encodeName(racine.path()).constData(), 0755);
        ::chmod(QFile::encodeName(partage()).constData(), 0755);
    }

    // The other account runs the shell commands, with the arguments as $1, $2...
    static issue_processus comme_autre_compte(const QString& commandes, const QStringList& arguments) {
        return comme_le_compte(autre_compte, commandes, arguments);
    }

    static issue_processus comme_le_compte(uid_t compte, const QString& commandes,
                                           const QStringList& arguments) {
        QProcess processus;
        const QStringList setpriv = sous_le_compte(compte);
        processus.start(setpriv.first(), setpriv.mid(1) +
                                             QStringList{QStringLiteral("/bin/sh"), QStringLiteral("-c"),
                                                         commandes, QStringLiteral("sh")} +
                                             arguments);
        EXPECT_TRUE(processus.waitForFinished(20000)) << commandes.toStdString();
        return {processus.exitStatus() == QProcess::NormalExit ? processus.exitCode() : -1,
                processus.readAllStandardOutput(), processus.readAllStandardError()};
    }

    // Every veldarix process of the test runs under the server's account, which owns its home,
    // preferences and runtime folder; the shared folder is open to every account with the sticky
    // bit, as a machine-wide one is.
    void sert_sous_le_compte_du_serveur() {
        for (const char* dossier : {"maison", "config", "runtime"}) {
            ASSERT_EQ(::chown(QFile::encodeName(racine.filePath(QString::fromLatin1(dossier))).constData(),
                              compte_du_serveur, compte_du_serveur),
                      0);
        }
        ::chmod(QFile::encodeName(partage()).constData(), 01777);
        lanceur = sous_le_compte(compte_du_serveur);
    }

    // The server folder set up by another account as the server's own would be: the server then owns none
    // of its folders.
    void dossier_serveur_d_un_autre_compte() {
        const issue_processus preparation = comme_autre_compte(
            QStringLiteral(
                R"(mkdir -m 1777 "$1" "$1/Instructions" && mkdir -m 0777 "$1/Results" "$1/Errors")"),
            {serveur()});
        ASSERT_EQ(preparation.code, 0) << preparation.erreurs.toStdString();
    }

    // Drops the file as a client of the server's own account does.
    void depose_par_le_serveur(const QString& nom, const QByteArray& contenu) {
        ecrit(racine.filePath(QStringLiteral("a_deposer")), contenu);
        const issue_processus depot = comme_le_compte(
            compte_du_serveur, QStringLiteral(R"(cp "$1" "$2/_$3" && mv -T "$2/_$3" "$2/$3")"),
            {racine.filePath(QStringLiteral("a_deposer")), instructions(), nom});
        ASSERT_EQ(depot.code, 0) << depot.erreurs.toStdString();
    }

    // A home, configuration and runtime folder of the account's own, named after suffixe, for the
    // processes that the test starts next.
    void dossiers_personnels(const QString& suffixe, uid_t compte) {
        const std::pair<const char*, QString> dossiers[] = {{"HOME", QStringLiteral("maison_")},
                                                            {"XDG_CONFIG_HOME", QStringLiteral("config_")},
                                                            {"XDG_RUNTIME_DIR", QStringLiteral("runtime_")}};
        for (const auto& [variable, nom] : dossiers) {
            const QString chemin = racine.filePath(nom + suffixe);
            ASSERT_EQ(::mkdir(QFile::encodeName(chemin).constData(), 0700), 0);
            ASSERT_EQ(::chown(QFile::encodeName(chemin).constData(), compte, compte), 0);
            variables_en_plus.insert(QString::fromLatin1(variable), chemin);
        }
    }

    // "-o" does not start, and names what holds the session.
    void o_refuse_par(const QString& qui) const {
        const issue_processus issue = lance({QStringLiteral("-o")});
        EXPECT_EQ(issue.code, 1) << qui.toStdString();
        EXPECT_THAT(issue.erreurs.toStdString(),
                    ::testing::HasSubstr(
                        (qui + QStringLiteral(" tient déjà la session de ce dossier serveur\u00A0; ce "
                                              "serveur ne démarre pas."))
                            .toStdString()));
    }

    // The lock file (the test's own by default) cannot be used: every start says why, none hands an
    // order to a server that is not there, and none claims that another server holds the session. Where
    // the file is not there (it cannot be made), no server runs there either: "-q" ends with status 0 and
    // says nothing.
    void chaque_lancement_dit(const QString& cause, const QString& verrou = {}) {
        const QString chemin = verrou.isEmpty() ? verrou_session() : verrou;
        const std::string attendu = (chemin + QStringLiteral("\u00A0» ") + cause).toStdString();
        for (const QStringList& arguments :
             {QStringList{QStringLiteral("-o")}, QStringList{QStringLiteral("-q")}, QStringList{}}) {
            const bool absent = !QFileInfo::exists(chemin) && !QFileInfo(chemin).isSymLink();
            const issue_processus issue = lance(arguments);
            const std::string quoi = "veldarix " + arguments.join(u' ').toStdString();
            if (absent && arguments.value(0) == u"-q") {
                EXPECT_EQ(issue.code, 0) << quoi << ' ' << issue.erreurs.toStdString();
                EXPECT_EQ(issue.erreurs, QByteArray()) << quoi;
                continue;
            }
            EXPECT_EQ(issue.code, 1) << quoi;
            EXPECT_THAT(issue.erreurs.toStdString(), ::testing::HasSubstr(attendu)) << quoi;
            EXPECT_THAT(issue.erreurs.toStdString(),
                        ::testing::Not(::testing::HasSubstr("tient déjà la session")))
                << quoi;
        }
        EXPECT_FALSE(QFileInfo::exists(instructions() + QStringLiteral("/Veldarix_instruction_interne.txt")));
    }
};
