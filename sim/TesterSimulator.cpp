// Placeholder until the link issue lands the simulator.
#include "sim/TesterSimulator.h"
struct TesterSimulator::Impl { SimScenario scenario; };
TesterSimulator::TesterSimulator(SimScenario s) : d(new Impl{std::move(s)}) {}
TesterSimulator::~TesterSimulator() = default;
void TesterSimulator::setBaudRate(int) {}
void TesterSimulator::setTranscriptFile(const QString &) {}
bool TesterSimulator::start() { return false; }
void TesterSimulator::stop() {}
QString TesterSimulator::portPath() const { return {}; }
QList<TranscriptEntry> TesterSimulator::transcript() const { return {}; }
QList<QByteArray> TesterSimulator::commands() const { return {}; }
QByteArray TesterSimulator::configRecord() const { return {}; }
void TesterSimulator::clearTranscript() {}
