#include "app/postal_check_loader.h"

#include <QCoreApplication>
#include <QTimer>
#include <atomic>
#include <mutex>
#include <thread>

#include "postal/address_index.h"
#include "postal/postal_lookup.h"

namespace {

constexpr int kPollMs = 50;

std::atomic<bool> indexReady{false};

// Never destroyed: a thread still joinable at the end of the run would end it.
std::thread& indexThread() {
    static auto* thread = new std::thread;
    return *thread;
}

// Joined when the application object goes, before the statics the index is built from: the
// program never ends while the index is being built.
void joinIndexThread() {
    if (indexThread().joinable()) {
        indexThread().join();
    }
}

}  // namespace

void startReadingPostalIndex() {
    static std::once_flag started;
    std::call_once(started, [] {
        indexThread() = std::thread([] {
            AddressIndex::builtIn();
            indexReady = true;
        });
        qAddPostRoutine(joinIndexThread);
    });
}

void whenPostalIndexReady(QObject* context, std::function<void()> ready) {
    startReadingPostalIndex();
    auto* poll = new QTimer(context);
    poll->setInterval(kPollMs);
    QObject::connect(poll, &QTimer::timeout, context, [poll, ready = std::move(ready)] {
        if (indexReady) {
            poll->stop();
            poll->deleteLater();
            ready();
        }
    });
    poll->start();
}

QString postalDisagreement(const Destination& destination) {
    const PostalCheck check = checkPostalCodeOfLines(AddressIndex::builtIn(), destination.zip,
                                                     destination.add1, destination.add2);
    return check.outcome == PostalCheck::Outcome::Disagrees ||
                   check.outcome == PostalCheck::Outcome::UnknownCode
               ? check.message()
               : QString();
}
