#pragma once

#include <QProcess>

namespace riri {

/// Fails the test, by throwing, if the condition does not come true within two minutes.
void wait_until(const QString& what, const std::function<bool()>& condition);

/// Another program, which is ended with this object, or with the test if that is killed.
class Program : public QProcess {
public:
    Program();
    ~Program() override;
};

} // namespace riri
