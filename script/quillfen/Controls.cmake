# Runs the control generator over the features' layouts, and leaves the files it writes in `controls`.

set(features ${CMAKE_CURRENT_LIST_DIR})
file(GLOB layouts CONFIGURE_DEPENDS RELATIVE ${features} ${features}/*/control/*.xml)
file(GLOB_RECURSE control_inputs CONFIGURE_DEPENDS
  ${features}/*.xml ${features}/Modules.h
  ${PROJECT_SOURCE_DIR}/content/layout/*.xml ${PROJECT_SOURCE_DIR}/tools/layout/*.py ${PROJECT_SOURCE_DIR}/tools/source.py)

# Only whether a logic header exists matters to the generator, so it depends on their list.
file(GLOB logic_headers CONFIGURE_DEPENDS RELATIVE ${features} ${features}/*/logic/*Logic.h)
file(CONFIGURE OUTPUT ${GENERATED_DIR}/logic-headers.txt CONTENT "${logic_headers}")

list(TRANSFORM layouts REPLACE "\\.xml$" "Control.h" OUTPUT_VARIABLE control_headers)
list(TRANSFORM layouts REPLACE "/control/.*" "/Controls.cpp" OUTPUT_VARIABLE control_sources)
list(REMOVE_DUPLICATES control_sources)
set(controls ${control_headers} ${control_sources})
list(TRANSFORM controls PREPEND ${GENERATED_DIR}/script/quillfen/)
list(APPEND controls ${GENERATED_DIR}/script/framework/view/ModuleConfigAuto.cpp)

add_custom_command(OUTPUT ${controls}
  COMMAND Python3::Interpreter -B -m tools.codegen.controls ${GENERATED_DIR}
  DEPENDS ${control_inputs} ${GENERATED_DIR}/logic-headers.txt ${PROJECT_SOURCE_DIR}/tools/codegen/controls.py
  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
  COMMENT "Generating the controls")
