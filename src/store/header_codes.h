#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quaymark {

// The header of the message as its segments gave it, codes and dates
// unformatted, beside the header lines the user reads: a plan written out
// again needs the values, not their display texts.
struct HeaderCodes {
    struct Time {
        std::string qualifier;  // DTM 2005: 132, 133, 136, 178
        std::string value;
        std::string format;  // DTM 2379: 201, 203 ...
    };

    // UNB elements 1 to 5 and 10, as the file wrote them (components joined by ':').
    std::string syntax;
    std::string sender;
    std::string recipient;
    std::string prepared;
    std::string controlReference;
    std::string agreement;
    // UNH element 1 and the message identifier's version, release, association.
    std::string messageReference;
    std::string version;
    std::string release;
    std::string association;
    // BGM: the document name (3.x 658/659 and its part), number, function, status.
    std::string documentName;
    std::string documentNumber;
    std::string messageFunction;
    bool messageFunctionGiven = false;  // element 3 stood there, if empty
    std::string documentStatus;
    // DTM+137.
    std::string compiled;
    std::string compiledFormat;
    // The other header times, each qualifier once, the last one read.
    std::vector<Time> times;
    // TDT and RFF+VON.
    std::string dischargeVoyage;
    std::string loadingVoyage;
    std::string carrier;
    std::string vesselId;
    std::string vesselIdList;
    std::string vesselIdAgency;
    std::string vesselName;
    std::string vesselNationality;
    // LOC+5 and LOC+61.
    std::string departurePort;
    std::string nextPort;

    void SetTime(std::string_view qualifier, std::string_view value, std::string_view format) {
        for (Time& time : times) {
            if (time.qualifier != qualifier) continue;
            time.value.assign(value);
            time.format.assign(format);
            return;
        }
        times.push_back({std::string(qualifier), std::string(value), std::string(format)});
    }
    const Time* FindTime(std::string_view qualifier) const {
        for (const Time& time : times) {
            if (time.qualifier == qualifier) return &time;
        }
        return nullptr;
    }
};

}  // namespace quaymark
