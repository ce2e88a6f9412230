// A standard input, output or error that the caller closed keeps its number in the program: nothing it
// opens later (its settings, its session lock, one of Qt's descriptors) takes it, where a child or a
// stray read or write would reach it. /dev/null holds it.

#include "serveur_sans_fenetre.hpp"

#include <QFileInfo>

#include <gmock/gmock.h>

#include <string>

namespace {

class descripteurs_standard_fermes : public serveur_sans_fenetre {};

TEST_F(descripteurs_standard_fermes, restent_sur_dev_null) {
    struct cas {
        const char* quoi;
        const char* redirections; // of the shell that starts the server
        std::vector<int> fermes;
    };
    const cas table[] = {
        {"standard input", "<&-", {0}},
        {"all three", "<&- >&- 2>&-", {0, 1, 2}},
    };
    int numero = 0;
    for (const cas& c : table) {
        SCOPED_TRACE(c.quoi);
        lanceur = {QStringLiteral("/bin/sh"), QStringLiteral("-c"),
                   QStringLiteral("exec \"$0\" \"$@\" ") + QString::fromLatin1(c.redirections)};
        QProcess serveur;
        demarre(serveur, {QStringLiteral("-o")});
        lanceur.clear();
        ASSERT_TRUE(serveur.waitForStarted(5000));
        // It serves: everything it opens to start is open.
        ++numero;
        depose(QStringLiteral("r%1.txt").arg(numero), requete(numero, "A"));
        EXPECT_EQ(attend_fichier(resultats() + QStringLiteral("/Result_%1.txt").arg(numero)),
                  QByteArray("*A*"));
        for (const int descripteur : c.fermes) {
            EXPECT_EQ(QFileInfo(QStringLiteral("/proc/%1/fd/%2").arg(serveur.processId()).arg(descripteur))
                          .symLinkTarget()
                          .toStdString(),
                      "/dev/null")
                << "descriptor " << descripteur;
        }
        EXPECT_EQ(lance({QStringLiteral("-q")}).code, 0);
        ASSERT_TRUE(serveur.waitForFinished(10000));
        EXPECT_EQ(serveur.exitCode(), 0);
    }
}

} // namespace
