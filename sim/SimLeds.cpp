#include "sim/SimLeds.h"

namespace SimLeds {

quint16 word(const std::array<int, 8> &codes)
{
    quint16 w = 0;
    for (int led = 0; led < 8; ++led)
        w |= quint16((codes[led] & 3) << (14 - 2 * led));
    return w;
}

QList<quint16> defaultScript()
{
    const int G = Green, R = Red, Y = Yellow, O = Grey;
    //            LOS AIS LOF LOM RDI SER RMA LSS
    return {
        word({G, G, G, G, G, G, G, G}), // healthy line, pattern in sync
        word({G, G, G, G, G, G, G, G}),
        word({G, G, G, G, G, R, G, G}), // a burst of bit errors
        word({G, G, G, G, G, Y, G, G}), // errors seen earlier (history)
        word({G, G, G, G, G, Y, G, G}),
        word({R, O, R, R, O, O, O, R}), // cable pulled: loss of signal takes everything down
        word({R, O, R, R, O, O, O, R}),
        word({G, G, G, G, G, Y, G, Y}), // signal back, sequence resynchronising
        word({G, G, G, G, R, Y, R, G}), // the far end reports a defect
        word({G, G, G, G, G, Y, G, G}),
        word({G, R, G, G, G, Y, G, R}), // AIS from upstream
        word({G, G, G, G, G, Y, G, G}),
    };
}

} // namespace SimLeds
