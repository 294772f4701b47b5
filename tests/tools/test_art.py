import struct

from tools.content.context import Context
from tools.content.sheet import write_sheet

from .project import ProjectTest


def svg(attributes):
    return f'<svg xmlns="http://www.w3.org/2000/svg" {attributes}><circle r="5"/></svg>'


class ArtTest(ProjectTest):
    steps = ("files", "art", "templates")

    def pixels(self, name):
        return struct.unpack(">II", (self.out / name).read_bytes()[16:24])

    def test_pictures_are_measured_in_design_pixels(self):
        self.build(
            {
                "art/Ui/panel.svg": svg('viewBox="-20 -10 40 30" data-pivot="0 20" data-slice="1 2 3 4"'),
                "art/sky.svg": svg('width="1000" height="800" data-scale="0.5"'),
            }
        )
        expected = {"Images/Ui/panel": [40, 30, 20, 30, 1, 2, 3, 4], "Images/sky": [1000, 800, 500, 400, 0, 0, 0, 0]}
        self.assertEqual(self.value("Images/index.val"), expected)
        self.assertEqual(self.pixels("Images/sky.png"), (500, 400))
        self.assertEqual(self.pixels("Images/sky@half.png"), (250, 200))
        self.assertFalse((self.out / "Images/Ui/panel@half.png").exists())

    def test_generators_follow_their_libraries(self):
        generator = """
            from _rig import SIDE
            def pictures():
                yield "dot", f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {SIDE} 4"/>'
        """
        self.build({"art/Dogs/dots.py": generator, "art/_rig.py": "SIDE = 8"})
        self.build({"art/_rig.py": "SIDE = 16"})
        self.assertEqual(self.pixels("Images/dot.png"), (16, 4))
        self.check_refusals("art/_rig.py", [("\n# A rig.\nSIDE = 1 / 0", 2, "ZeroDivisionError")])

    def test_a_contact_sheet_has_a_cell_for_each_match(self):
        self.build({f"art/{name}.svg": svg('viewBox="0 0 300 9"') for name in ("Ui/a", "Ui/b", "sky")})
        write_sheet(Context(self.root, None), ["Images/Ui/"], self.out / "sheet.png", 100)
        self.assertEqual(self.pixels("sheet.png"), (2 * 112, 130))

    def test_refusals(self):
        cases = [
            ("<svg>\n<g></svg>", 2, "mismatched tag"),
            (svg(""), 1, "needs a viewBox"),
            (svg('viewBox="0 0 9 9" data-pivot="1"'), 1, "data-pivot needs 2"),
            (svg('viewBox="0 0 9 9" data-slice="5 0 5 0"'), 1, "larger than the picture"),
        ]
        self.check_refusals("art/a.svg", cases)

    def test_outputs_follow_their_sources(self):
        self.build({"art/a.svg": svg('viewBox="0 0 9 9"'), "prefabs/A.yaml": "S: {s: Images/a}"})
        self.build({"files/help/a.txt": "hi"})
        (self.out / "help/a.txt").unlink()
        self.assertIn("unknown picture", self.errors({"art/a.svg": None})[0])
        self.assertFalse((self.out / "Images/a.png").exists())
        self.assertEqual((self.out / "help/a.txt").read_text(), "hi")
