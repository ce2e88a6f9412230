// The windowed program's start-up asks the site named by its setting for the latest version: the
// request reaches a server of the test on 127.0.0.1, in the form the site expects; a reply that never
// ends is cut; a version too large to be real is kept as no version.

#include "processus_sur_affichage.hpp"

#include <QTcpServer>
#include <QTcpSocket>

#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace {

// A site of the test on 127.0.0.1 whose page never ends: a chunked reply without a length, sent as fast
// as the program takes it, after a redirection when asked. It counts what the program took, and ends
// when the program closes the connection or when the test ends.
class site_sans_fin {
  public:
    explicit site_sans_fin(bool redirection) : redirection_(redirection) {
        ecoute_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in adresse{};
        adresse.sin_family = AF_INET;
        adresse.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t taille = sizeof adresse;
        if (::bind(ecoute_, reinterpret_cast<sockaddr*>(&adresse), taille) != 0 ||
            ::listen(ecoute_, 4) != 0 ||
            ::getsockname(ecoute_, reinterpret_cast<sockaddr*>(&adresse), &taille) != 0)
            return;
        port_ = ntohs(adresse.sin_port);
        fil_ = std::thread([this] { sert(); });
    }
    ~site_sans_fin() {
        arret_ = true;
        if (fil_.joinable())
            fil_.join();
        ::close(ecoute_);
    }
    site_sans_fin(const site_sans_fin&) = delete;
    site_sans_fin& operator=(const site_sans_fin&) = delete;

    QString racine() const { return QStringLiteral("http://127.0.0.1:%1/").arg(port_); }
    // Waits (bounded) until the program has closed the endless reply's connection.
    bool attend_fermeture(std::chrono::seconds limite) const {
        const auto fin = std::chrono::steady_clock::now() + limite;
        while (!ferme_ && std::chrono::steady_clock::now() < fin)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return ferme_;
    }
    long long octets_pris() const { return envoyes_; }

  private:
    // The next connection and its request, or -1 once the test ends.
    int accepte() {
        pollfd attente{ecoute_, POLLIN, 0};
        while (!arret_)
            if (::poll(&attente, 1, 100) == 1) {
                const int client = ::accept4(ecoute_, nullptr, nullptr, SOCK_CLOEXEC);
                std::string requete;
                char octets[4096];
                ssize_t lus = 0;
                while (requete.find("\r\n\r\n") == std::string::npos &&
                       (lus = ::recv(client, octets, sizeof octets, 0)) > 0)
                    requete.append(octets, static_cast<size_t>(lus));
                return client;
            }
        return -1;
    }
    static bool envoie(int client, const std::string& octets) {
        return ::send(client, octets.data(), octets.size(), MSG_NOSIGNAL) == ssize_t(octets.size());
    }
    void sert() {
        int client = accepte();
        if (client >= 0 && redirection_) {
            envoie(client, "HTTP/1.1 302 Found\r\nLocation: /ailleurs\r\nContent-Length: 0\r\n"
                           "Connection: close\r\n\r\n");
            ::close(client);
            client = accepte();
        }
        if (client < 0)
            return;
        envoie(client, "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nTransfer-Encoding: chunked\r\n\r\n");
        const std::string morceau = "4000\r\n" + std::string(0x4000, 'v') + "\r\n";
        pollfd attente{client, POLLOUT, 0};
        while (!arret_) {
            if (::poll(&attente, 1, 100) != 1)
                continue;
            const ssize_t ecrits = ::send(client, morceau.data(), morceau.size(), MSG_NOSIGNAL);
            if (ecrits < 0 && errno != EAGAIN && errno != EINTR) {
                ferme_ = true;
                break;
            }
            envoyes_ += std::max<ssize_t>(ecrits, 0);
        }
        ::close(client);
    }

    bool redirection_;
    int ecoute_ = -1;
    quint16 port_ = 0;
    std::atomic<bool> arret_{false};
    std::atomic<bool> ferme_{false};
    std::atomic<long long> envoyes_{0};
    std::thread fil_;
};

class verification_au_demarrage : public processus_sur_affichage {
  protected:
    // Starts the windowed program with its site at that root.
    void demarre_avec_site(QProcess& programme, const QString& racine_du_site) {
        QProcessEnvironment env = environnement_affichage();
        env.insert(QStringLiteral("VELDARIX_SITE_ROOT"), racine_du_site);
        prepare_dossiers();
        programme.setProcessEnvironment(env);
        programme.setWorkingDirectory(racine.path());
        programme.start(QStringLiteral(VELDARIX_EXECUTABLE), {});
        ASSERT_TRUE(programme.waitForStarted(5000));
    }
    // "-q" from another process, and the program's end.
    void quitte(QProcess& programme) {
        const issue_processus quitter = lance(QStringList{QStringLiteral("-q")});
        EXPECT_EQ(quitter.code, 0) << quitter.erreurs.toStdString();
        ASSERT_TRUE(programme.waitForFinished(20000));
        EXPECT_EQ(programme.exitCode(), 0) << programme.readAllStandardError().toStdString();
    }
};

TEST_F(verification_au_demarrage, la_demande_part_vers_la_racine_reglee) {
    QTcpServer site;
    ASSERT_TRUE(site.listen(QHostAddress::LocalHost, 0));
    QProcess programme;
    demarre_avec_site(programme, QStringLiteral("http://127.0.0.1:%1/").arg(site.serverPort()));

    ASSERT_TRUE(site.waitForNewConnection(20000)) << programme.readAllStandardError().toStdString();
    QTcpSocket* client = site.nextPendingConnection();
    QByteArray requete;
    while (!requete.contains("\r\n\r\n") && client->waitForReadyRead(5000)) {
        requete += client->readAll();
    }
    EXPECT_EQ(requete.left(requete.indexOf("\r\n")),
              "GET /serveur/version.html?cp=veldarix&plateforme=linux HTTP/1.1");
    // The running version: nothing to announce, the start goes on.
    client->write("HTTP/1.1 200 OK\r\nContent-Length: 13\r\nConnection: close\r\n\r\nversion = 6.1");
    client->waitForBytesWritten(5000);
    client->disconnectFromHost();
    quitte(programme);
}

// A page that never ends, read directly or after a redirection: the program takes no more than the
// cap of a reply and what the sockets' buffers hold (a few megabytes; before the cap held, hundreds),
// closes the connection at once, and goes on.
TEST_F(verification_au_demarrage, une_reponse_sans_fin_est_coupee) {
    for (const bool redirection : {false, true}) {
        SCOPED_TRACE(redirection ? "after a redirection" : "direct");
        site_sans_fin site(redirection);
        QProcess programme;
        demarre_avec_site(programme, site.racine());
        EXPECT_TRUE(site.attend_fermeture(std::chrono::seconds(20)))
            << "still reading, " << site.octets_pris();
        EXPECT_LT(site.octets_pris(), 16 * 1024 * 1024);
        quitte(programme);
    }
}

// A version number too large to be real is no version: nothing of it is kept for the next starts. The
// program runs to its idle main window and quits by itself (its start-up measuring switch), which
// writes its preferences as a quit by the operator does.
TEST_F(verification_au_demarrage, une_version_demesuree_n_est_pas_gardee) {
    QTcpServer site;
    ASSERT_TRUE(site.listen(QHostAddress::LocalHost, 0));
    QProcess programme;
    QProcessEnvironment env = environnement_affichage();
    env.insert(QStringLiteral("VELDARIX_SITE_ROOT"),
               QStringLiteral("http://127.0.0.1:%1/").arg(site.serverPort()));
    env.insert(QStringLiteral("VELDARIX_MESURE_DEMARRAGE"), racine.filePath(QStringLiteral("mesure.txt")));
    prepare_dossiers();
    programme.setProcessEnvironment(env);
    programme.setWorkingDirectory(racine.path());
    programme.start(QStringLiteral(VELDARIX_EXECUTABLE), {});
    ASSERT_TRUE(programme.waitForStarted(5000));
    ASSERT_TRUE(site.waitForNewConnection(20000)) << programme.readAllStandardError().toStdString();
    QTcpSocket* client = site.nextPendingConnection();
    QByteArray requete;
    while (!requete.contains("\r\n\r\n") && client->waitForReadyRead(5000))
        requete += client->readAll();
    const QByteArray corps = "version = 99999999999999999999";
    client->write("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(corps.size()) +
                  "\r\nConnection: close\r\n\r\n" + corps);
    client->waitForBytesWritten(5000);
    client->disconnectFromHost();
    ASSERT_TRUE(programme.waitForFinished(30000));
    EXPECT_EQ(programme.exitCode(), 0) << programme.readAllStandardError().toStdString();
    const QByteArray reglages = lit(preferences() + QStringLiteral("/Veldarix_6.1_0.prefs"));
    EXPECT_TRUE(reglages.contains("<version_derniere_version_disponible_observee>0<"))
        << reglages.toStdString();
    EXPECT_FALSE(reglages.contains("e+")) << reglages.toStdString();
}

} // namespace
