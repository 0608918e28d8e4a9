#pragma once

#include <QLatin1StringView>

// The keys of the parameters the code names itself; the catalogue holds every key. They are the
// names in configuration files: never change one.
inline constexpr QLatin1StringView StructCycleKey{"lineInterface_StructCycle"};
inline constexpr QLatin1StringView ReceiveSlotsKey{"lineInterface_TestSpeed_Receive"};
inline constexpr QLatin1StringView TransmitSlotsKey{"lineInterface_TestSpeed_Transmit"};
inline constexpr QLatin1StringView UserPatternKey{"testPattern_User"};
inline constexpr QLatin1StringView VoiceSendSlotKey{"voiceFunction_Ts_Send"};
inline constexpr QLatin1StringView VoiceReceiveSlotKey{"voiceFunction_Ts_Recv"};
inline constexpr QLatin1StringView MeasTimeKey{"c_basicSettings_MeasTime"};
// Group headings of the tree, and the catalogue's row that stands for them.
inline constexpr QLatin1StringView EmptyKey{"empty"};
