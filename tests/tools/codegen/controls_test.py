import shutil
import tempfile
import unittest
from pathlib import Path

from tools.codegen.controls import Generator
from tools.source import ROOT, SourceError


class ControlsTest(unittest.TestCase):
    def generate(self, constants: str = "", logic: str = "", **layouts: str) -> dict[str, str]:
        """The generated files by name, for a feature with these layouts, these lines of its Modules.h and a
        logic for `Host` alone, whose header says `logic`."""
        with tempfile.TemporaryDirectory() as folder:
            repository = Path(folder)
            shutil.copytree(ROOT / "content/layout", repository / "content/layout")
            feature = repository / "script/quillfen/demo"
            (feature / "control").mkdir(parents=True)
            (feature / "logic").mkdir()
            (feature / "logic/HostLogic.h").write_text(logic)
            (feature / "Modules.h").write_text(constants)
            for name, source in layouts.items():
                (feature / f"control/{name}.xml").write_text(source)
            return {path.name: text for path, text in Generator(repository).files().items()}

    def test_fields_are_found_below_their_parents_and_taps_reach_the_logic(self) -> None:
        files = self.generate(
            Row='<layout module="Row" size="9 9"><text name="inner"/></layout>',
            Host='''<layout module="Host" size="640 960">
                      <repeat count="2"><button name="tab$i" tap="true"><text name="label"/></button></repeat>
                      <field name="entry" edit="true" max-length="20"/>
                      <embed name="row" module="Row"/>
                    </layout>''')
        for line in ('tab2_label = bind<qf::Text>(*tab2, "label");',
                     'entry = &convertToEditBox(*bind<qf::TextField>(node(), "entry"));',
                     'row = embed<qf::RowControl>(node(), "row");',
                     "bindEventCallBack(logic, tab1, &LogicClass::onTab1Click);"):
            self.assertIn(line, files["Controls.cpp"])
        self.assertIn("all_tab() const { return std::array{tab1, tab2}; }", files["HostControl.h"])
        self.assertNotIn("inner", files["HostControl.h"])
        self.assertIn("using LogicClass = PartLogic<RowControl>;", files["RowControl.h"])
        for limit in ('', ' limit=""'):
            with self.assertRaisesRegex(SourceError, "max-length"):
                self.generate(Host=f'<layout module="Host" size="640 960"><include layout="input" entry="entry" '
                                   f'edit="true"{limit}/></layout>')

    def test_modules_can_share_a_layout_a_control_or_both(self) -> None:
        files = self.generate(Host='<layout module="Host Twin" size="9 9"><text name="label"/></layout>',
                              Wide='<layout module="Wide" control="Host" size="99 9"/>',
                              Other='<layout module="Other" view="Host"/>')
        for module, layout, control in (("Twin", "Host", "Host"), ("Wide", "Wide", "Host"), ("Other", "Host", "Other")):
            self.assertIn(f'partRow<{control}Control>("{module}", "image/{layout}.csb")', files["Controls.cpp"])
        self.assertIn("qf::Text* label", files["OtherControl.h"])

    def test_a_frame_button_defaults_to_its_member_and_a_series_shares_a_handler(self) -> None:
        source = self.generate(Host='''<layout module="Host" size="640 960">
                                   <include layout="panel" title="T" back="button_back" close_tap="onShut">
                                     <repeat count="2"><button name="Box_3_$i" tap="series"/></repeat>
                                     <button name="Button_7" tap="series"/>
                                   </include>
                                 </layout>''')["Controls.cpp"]
        for line in ("        if constexpr (requires { &Logic::onButton_backClick; })",
                     "            bindEventCallBack(self, button_back, &Logic::onButton_backClick);",
                     "            bindEventCallBack(self, button_back, &Logic::goBack);",
                     "    bindEventCallBack(logic, button_close, &LogicClass::onShut);",
                     "    bindSeriesTap(logic, Box_3_2, &LogicClass::onBoxClick, 3, 2);",
                     "    bindSeriesTap(logic, Button_7, &LogicClass::onButtonClick, 7);"):
            self.assertIn(line, source)
        self.assertNotIn("closeAll", source)
        with self.assertRaisesRegex(SourceError, "ends in numbers"):
            self.generate(Host='<layout module="Host" size="9 9"><button name="ok" tap="series"/></layout>')

    def test_a_series_by_place_passes_its_numbers_and_a_tap_may_do_nothing(self) -> None:
        files = self.generate(Host='''<layout module="Host" size="640 960">
                                   <repeat name="tj|hw"><button name="$name" tap="onTypeClick($i)"/></repeat>
                                   <include layout="tabs" names="easy|hard" titles="E|H" tab_tap="changeType"/>
                                   <button name="cell" tap="onCellClick(3, -1)"/>
                                   <panel name="backdrop" tap="none"/>
                                   <panel tap="none"/>
                                   <button name="edit" tap="true" default-tap="none"/>
                                 </layout>''')
        source = files["Controls.cpp"]
        for line in ("    bindSeriesTap(logic, hw, &LogicClass::onTypeClick, 2);",
                     "    bindSeriesTap(logic, hard, &LogicClass::changeType, 2);",
                     "    bindSeriesTap(logic, cell, &LogicClass::onCellClick, 3, -1);",
                     "        if constexpr (requires { &Logic::onEditClick; })\n"
                     "            bindEventCallBack(self, edit, &Logic::onEditClick);\n    }(logic);"):
            self.assertIn(line, source)
        self.assertIn("qf::Panel* backdrop = nullptr;", files["HostControl.h"])
        self.assertNotIn("backdrop, &", source)
        self.assertNotIn("Logic::none", source)
        with self.assertRaisesRegex(SourceError, r'Host.xml:1: error: .*empty onBClick\(\): write tap="none"'):
            self.generate(Host='<layout module="Host" size="9 9"><button name="b" tap="true"/></layout>',
                          logic="    void onBClick() {}\n")
        for tap in ("onTypeClick(one)", "on Type", "onTypeClick()"):
            with self.subTest(tap), self.assertRaisesRegex(SourceError, "onTabClick"):
                self.generate(Host=f'<layout module="Host" size="9 9"><button name="b" tap="{tap}"/></layout>')

    def test_a_declared_module_is_registered_from_its_constant(self) -> None:
        files = self.generate('inline constexpr Module<int> Host{"Host", placement::kTopDialog};\n'
                              'inline constexpr Part<> Row{"Row"};\n',
                              Host='<layout module="Host" size="9 9"/>', Row='<layout module="Row" size="9 9"/>')
        source = files["Controls.cpp"]
        self.assertIn('moduleRow<HostControl>(modules::Host, "image/Host.csb")', source)
        self.assertIn('moduleRow<RowControl>(modules::Row, "image/Row.csb")', source)
        self.assertIn("decltype(modules::Host)::kScreen == HostControl::LogicClass::kScreen", source)
        self.assertIn('#include "script/quillfen/demo/Modules.h"', source)
        self.assertIn("using LogicClass = PlainLogic<RowControl, decltype(modules::Row)>;", files["RowControl.h"])

    def test_groups_of_which_one_shows_are_named_cases(self) -> None:
        files = self.generate(Host='''<layout module="Host" size="9 9">
                                      <node name="Node_1" case="Action.Build"/><node name="Node_2" case="Action.Wait"/>
                                    </layout>''')
        self.assertIn("enum class Action { None, Build, Wait };", files["HostControl.h"])
        self.assertIn("    Node_2->setVisible(shown == Action::Wait);", files["Controls.cpp"])
        with self.assertRaisesRegex(SourceError, "given twice"):
            self.generate(Host='<layout module="Host" size="9 9"><node name="a" case="A.B"/><node name="b" case="A.B"/></layout>')

    def test_a_group_is_walked_in_the_order_of_the_layout_and_holds_one_kind(self) -> None:
        header = self.generate(Host='''<layout module="Host" size="9 9">
                                     <button name="zeta" group="tile"/>
                                     <node name="page"><button name="alpha" group="tile"/></node>
                                     <button name="other"/>
                                   </layout>''')["HostControl.h"]
        self.assertIn("all_tile() const { return std::array{zeta, alpha}; }", header)
        with self.assertRaisesRegex(SourceError, 'Host.xml:1: error: .*group="tile" are of more than one kind'):
            self.generate(Host='<layout module="Host" size="9 9"><button name="a" group="tile"/><text name="b" group="tile"/></layout>')

    def test_a_constant_must_name_its_own_module(self) -> None:
        with self.assertRaisesRegex(SourceError, 'Modules.h:2: error: the constant Remove names the module "Remov"'):
            self.generate('\ninline constexpr Module<> Remove{"Remov", placement::kTopDialog};\n',
                          Remove='<layout module="Remove" size="9 9"/>')

    def test_mistakes_name_their_file_and_line(self) -> None:
        for source, message in (
                ('<layout module="Host" size="9 9">\n<text name="union"/></layout>', "2: error: .*'union' cannot name a field"),
                ('<layout module="Host" size="9 9"><text name="a"/>\n<text name="b" field="a"/></layout>', "2: error: .*two widgets"),
                ('<layout module="Host" control="Nobody" size="9 9"/>', "1: error: .*control="),
                ('<layout module="Host" view="Nothing"/>', "1: error: .*view=")):
            with self.subTest(message), self.assertRaisesRegex(SourceError, f"Host.xml:{message}"):
                self.generate(Host=source)
