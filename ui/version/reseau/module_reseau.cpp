// The network module: HTTP GETs through Qt Network, loaded by the first request (see requete_http.hpp).
#include "ui/version/requete_http.hpp"

#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <optional>
#include <utility>

namespace veldarix {
namespace {

// The site's pages need one or two at most.
constexpr int redirections_maximum = 10;

// Where a finished reply redirects the request: a web address, never from https down to http (the rule
// Qt follows by default); none for any other reply.
std::optional<QUrl> redirection(const QNetworkReply& reponse) {
    const int statut = reponse.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reponse.error() != QNetworkReply::NoError ||
        (statut != 301 && statut != 302 && statut != 303 && statut != 307 && statut != 308))
        return std::nullopt;
    const QUrl cible =
        reponse.url().resolved(reponse.attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl());
    if (!cible.isValid() || (cible.scheme() != u"http" && cible.scheme() != u"https") ||
        (reponse.url().scheme() == u"https" && cible.scheme() == u"http"))
        return std::nullopt;
    return cible;
}

// The site's pages are a few bytes: anything larger is not one of them, and a reply without a length
// may never end. The transfer, which runs in Qt's own network thread, stops reading once one byte more
// than the cap waits here, and the reply is then cut at once, whatever its transfer encoding. Qt's own
// following of redirections leaves that cap out: they are followed here, each new address by a request
// of its own.
class requete_qt final : public requete_http {
  public:
    requete_qt(const QUrl& adresse, qint64 taille_maximale, std::function<void()> sur_fin)
        : taille_maximale_(taille_maximale), sur_fin_(std::move(sur_fin)) {
        demande(adresse);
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
    void demande(const QUrl& adresse) {
        QNetworkRequest requete(adresse);
        requete.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        reponse_ = client_.get(requete);
        reponse_->setReadBufferSize(taille_maximale_ + 1);
        QObject::connect(reponse_, &QNetworkReply::readyRead, reponse_,
                         [reponse = reponse_, taille_maximale = taille_maximale_] {
                             if (reponse->bytesAvailable() > taille_maximale)
                                 reponse->abort();
                         });
        QObject::connect(reponse_, &QNetworkReply::finished, reponse_, [this] { termine(); });
    }
    void termine() {
        const std::optional<QUrl> suivante =
            redirections_++ < redirections_maximum ? redirection(*reponse_) : std::nullopt;
        if (!suivante) {
            sur_fin_();
            return;
        }
        std::exchange(reponse_, nullptr)->deleteLater();
        demande(*suivante);
    }

    QNetworkAccessManager client_;
    qint64 taille_maximale_;
    std::function<void()> sur_fin_;
    QNetworkReply* reponse_ = nullptr;
    int redirections_ = 0;
};

} // namespace
} // namespace veldarix

extern "C" __attribute__((visibility("default"))) veldarix::requete_http*
veldarix_requete_http(const QUrl& adresse, qint64 taille_maximale, std::function<void()> sur_fin) {
    return new veldarix::requete_qt(adresse, taille_maximale, std::move(sur_fin));
}
