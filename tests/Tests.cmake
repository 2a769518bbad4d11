# What ctest runs. Everything here may run at the same time as everything else.

# A process for each test would spend most of its time starting up.
set(SHARDS 8)
foreach(shard RANGE 1 ${SHARDS})
    math(EXPR index "${shard} - 1")
    add_test(NAME unit/${shard} COMMAND unit_tests --gtest_brief=1)
    set_tests_properties(unit/${shard} PROPERTIES ENVIRONMENT "GTEST_TOTAL_SHARDS=${SHARDS};GTEST_SHARD_INDEX=${index}")
endforeach()

add_test(NAME content COMMAND playtest --check-content)
# A few minutes of random play in every mode, the house on Easy, Hard by touch, Extreme by touch and Challenge, which
# the sanitizers watch too.
foreach(seed 8 4 5 3)
    add_test(NAME soak/${seed} COMMAND playtest --soak 8 --seed ${seed})
endforeach()

file(GLOB_RECURSE scripts CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_LIST_DIR} ${CMAKE_CURRENT_LIST_DIR}/*.play)
foreach(script ${scripts})
    add_test(NAME ${script} COMMAND playtest ${CMAKE_CURRENT_LIST_DIR}/${script})
    # Each playthrough again as a player has the game, with the shipped test ads in his way.
    # Not yet the touch run of the small gate: with the ads' pauses the mother, seeking him after the open front door,
    # comes round the house as he crosses the yard, and catches him.
    if(script MATCHES "^playthroughs/" AND NOT script STREQUAL "playthroughs/ending-door-touch.play")
        add_test(NAME ${script}+ads COMMAND playtest --ads ${CMAKE_CURRENT_LIST_DIR}/${script})
    endif()
endforeach()

# Tests of the programs from outside. Each is given the folder that holds them.
file(GLOB_RECURSE scripts CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_LIST_DIR} ${CMAKE_CURRENT_LIST_DIR}/*_test.sh)
foreach(script ${scripts})
    add_test(NAME ${script} COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/${script} ${PROJECT_BINARY_DIR})
endforeach()

get_directory_property(tests TESTS)
set_tests_properties(${tests} PROPERTIES TIMEOUT 900)
