#pragma once

#include <string>

namespace quintarel::test {

// A settings file as a first save writes it, keys in their order of writing.
inline const std::string REGLAGES = "[Position]\n"
                                    "Flags=0\n"
                                    "ShowCmd=1\n"
                                    "MinMaxPos(1024x768)=-1,-1,-1,-1\n"
                                    "MinMaxPos=-1,-1,-1,-1\n"
                                    "NormPos(1024x768)=10,20,650,500\n"
                                    "NormPos=10,20,650,500\n"
                                    "Visible=1\n"
                                    "RadioGroup1_Tag=18\n"
                                    "RadioGroup1_ItemIndex=1\n"
                                    "niveau_ItemIndex=0\n";

} // namespace quintarel::test
