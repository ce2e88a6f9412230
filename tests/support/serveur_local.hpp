#pragma once
// A small HTTP server of the tests on 127.0.0.1 (an ephemeral port): it records each request line and
// answers with the reply the test set, at once, after a delay, or never. It runs in the test's thread:
// the request's own event loop serves it.
#include <QByteArray>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <map>

namespace veldarix::test {

// A whole HTTP/1.1 reply with its length, closing the connection.
inline QByteArray reponse_http(int statut, const QByteArray& corps, const QByteArray& entetes = {}) {
    const QByteArray raison = statut == 200 ? "OK" : statut == 301 ? "Moved Permanently" : "Not Found";
    return "HTTP/1.1 " + QByteArray::number(statut) + " " + raison + "\r\nContent-Type: text/html\r\n" +
           entetes + "Content-Length: " + QByteArray::number(corps.size()) + "\r\nConnection: close\r\n\r\n" +
           corps;
}

class serveur_local : public QObject {
  public:
    struct reponse {
        QByteArray octets;
        int delai_ms = 0;
        bool jamais = false;
    };

    serveur_local() {
        serveur_.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&serveur_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* client = serveur_.nextPendingConnection()) {
                client->setParent(this);
                QObject::connect(client, &QTcpSocket::readyRead, this, [this, client] { lit(client); });
            }
        });
    }

    QString racine() const { return QStringLiteral("http://127.0.0.1:%1/").arg(serveur_.serverPort()); }

    // The reply to every path without one of its own.
    reponse par_defaut;
    std::map<QByteArray, reponse> par_chemin;
    QStringList lignes_requete;

  private:
    void lit(QTcpSocket* client) {
        QByteArray& recu = recus_[client];
        recu += client->readAll();
        const qsizetype fin = recu.indexOf("\r\n\r\n");
        if (fin < 0)
            return;
        const QByteArray ligne = recu.left(recu.indexOf("\r\n"));
        lignes_requete.append(QString::fromLatin1(ligne));
        const QByteArray chemin = ligne.split(' ').value(1);
        const auto trouve = par_chemin.find(chemin);
        const reponse r = trouve != par_chemin.end() ? trouve->second : par_defaut;
        recu.clear();
        if (r.jamais)
            return;
        QTimer::singleShot(r.delai_ms, client, [client, octets = r.octets] {
            client->write(octets);
            client->disconnectFromHost();
        });
    }

    QTcpServer serveur_;
    std::map<QTcpSocket*, QByteArray> recus_;
};

} // namespace veldarix::test
