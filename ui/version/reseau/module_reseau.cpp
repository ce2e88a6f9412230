// The network module: HTTP GETs through Qt Network, loaded by the first request (see requete_http.hpp).
#include "ui/version/requete_http.hpp"

#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace veldarix {
namespace {

class requete_qt final : public requete_http {
  public:
    requete_qt(const QUrl& adresse, qint64 taille_maximale, std::function<void()> sur_fin)
        : reponse_(client_.get(QNetworkRequest(adresse))) {
        QObject::connect(reponse_, &QNetworkReply::finished, reponse_, std::move(sur_fin));
        QObject::connect(reponse_, &QNetworkReply::downloadProgress, reponse_,
                         [reponse = reponse_, taille_maximale](qint64 recus, qint64) {
                             if (recus > taille_maximale)
                                 reponse->abort();
                         });
    }
    ~requete_qt() override { delete reponse_; }

    bool finie() const override { return reponse_->isFinished(); }
    void abandonne() override { reponse_->abort(); }
    int statut() const override {
        return reponse_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    }
    QString erreur() const override {
        return reponse_->error() != QNetworkReply::NoError ? reponse_->errorString() : QString();
    }
    QByteArray corps() override { return reponse_->readAll(); }

  private:
    QNetworkAccessManager client_;
    QNetworkReply* reponse_;
};

} // namespace
} // namespace veldarix

extern "C" __attribute__((visibility("default"))) veldarix::requete_http*
veldarix_requete_http(const QUrl& adresse, qint64 taille_maximale, std::function<void()> sur_fin) {
    return new veldarix::requete_qt(adresse, taille_maximale, std::move(sur_fin));
}
