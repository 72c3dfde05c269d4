#include "app/postal_check_loader.h"

#include <QFuture>
#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>

#include "postal/address_index.h"
#include "postal/postal_lookup.h"

namespace {

// Started on the first call. The application object waits for Qt's thread pool as it goes, so
// the program never ends while the index is being built.
const QFuture<void>& reading() {
    static const QFuture<void> future = QtConcurrent::run([] { AddressIndex::builtIn(); });
    return future;
}

}  // namespace

void startReadingPostalIndex() {
    reading();
}

void whenPostalIndexReady(QObject* context, std::function<void()> ready) {
    auto* watcher = new QFutureWatcher<void>(context);
    QObject::connect(watcher, &QFutureWatcher<void>::finished, context,
                     [watcher, ready = std::move(ready)] {
                         watcher->deleteLater();
                         ready();
                     });
    watcher->setFuture(reading());
}

QString postalDisagreement(const Destination& destination) {
    const PostalCheck check = checkPostalCodeOfLines(AddressIndex::builtIn(), destination.zip,
                                                     destination.add1, destination.add2);
    return check.outcome == PostalCheck::Outcome::Disagrees ||
                   check.outcome == PostalCheck::Outcome::UnknownCode
               ? check.message()
               : QString();
}
