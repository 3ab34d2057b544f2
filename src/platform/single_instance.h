#pragma once
// One heroine at a time: the first process of a program listens on a local
// socket named after the program and the user; a later start of the same
// program finds it there, asks it to come to the front, and ends.
// (Plain Unix sockets: the programs load no network library for this.)

#include <QSocketNotifier>
#include <QString>
#include <functional>
#include <memory>

namespace mirel {

class SingleInstance {
public:
    // `key` names the program; the socket lives in the user's runtime
    // folder (or, without one, in the temporary folder under the user's id).
    explicit SingleInstance(const QString& key);
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // True when a running process of the same key took the request to come
    // to the front: this one should end then.
    bool askRunningToRaise() const;

    // Takes requests from later starts; `raise` runs for each. A socket left
    // behind by a process that ended without removing it is replaced.
    bool listen(std::function<void()> raise);

    const QString& socketPath() const { return path_; }

private:
    void takeRequest();

    QString path_;
    int fd_ = -1;
    std::unique_ptr<QSocketNotifier> notifier_;
    std::function<void()> raise_;
};

}   // namespace mirel
