// Nodes to soil layers, and the dispatch with its rock counter and marks.
#include <cmath>
#include <limits>

#include "soil/py_dispatch.h"
#include "tests/soil/soil_fixture.h"

namespace {

using namespace soil_test;

struct Layer {
    int type;
    double top, bottom;
};

struct Range {
    int top, bottom;
};

// Nodes at 0, 10, ..., 100.
class Layers : public Soil_Files {
protected:
    void SetUp() override {
        Reset_Run(1);
        Make_Pile(100.0, 12.0, 10);
        Open();
    }
};

TEST_F(Layers, NodesToLayers) {
    struct Case {
        const char* name;
        std::vector<Layer> layers;
        std::vector<Range> expected;
    } cases[] = {
        {"above the head, on a node, ending below the tip",
         {{kElasticSG, -20, -5}, {kElasticSG, -5, 35}, {kElasticSG, 35, 40}, {kElasticSG, 40, 200}},
         {{0, 0}, {1, 4}, {0, 0}, {5, 11}}},  // layer 3's only node (40) lies on the interface: the lower layer
        {"a layer between two nodes, a profile ending above the tip",
         {{kElasticSG, 0, 12}, {kElasticSG, 12, 18}, {kElasticSG, 18, 50}, {kElasticSG, 50, 80}},
         {{1, 2}, {0, 0}, {3, 5}, {6, 11}}},  // the nodes below the profile stay with the last layer
        {"a layer below the tip",
         {{kElasticSG, 0, 100}, {kElasticSG, 100, 200}},
         {{1, 11}, {0, 0}}},  // the tip node on the interface stays with the layer it ends
        {"the tip on an interface below an inner one",
         {{kElasticSG, 0, 50}, {kElasticSG, 50, 100}, {kElasticSG, 100, 200}},
         {{1, 5}, {6, 11}, {0, 0}}},  // node 6 (z = 50) to the lower layer, the tip to layer 2
        {"the profile ends at the tip", {{kElasticSG, 0, 55}, {kElasticSG, 55, 100}}, {{1, 6}, {7, 11}}},
        {"no layer holds a node", {{kElasticSG, -30, -20}, {kElasticSG, -20, -10}}, {{0, 0}, {0, 0}}},
    };
    for (const Case& c : cases) {
        Soil_Layer_Table.i_Number_of_Layers = 0;
        for (const Layer& l : c.layers) Add_Layer(l.type, l.top, l.bottom);
        Assign_Nodes_To_Layers(11);
        for (std::size_t L = 1; L <= c.expected.size(); ++L) {
            EXPECT_EQ(Layer_Node_Ranges.i_TopNodeInLayer[L], c.expected[L - 1].top) << c.name << " layer " << L;
            if (c.expected[L - 1].top > 0) {
                EXPECT_EQ(Layer_Node_Ranges.i_BottomNodeInLayer[L], c.expected[L - 1].bottom) << c.name << " " << L;
                EXPECT_EQ(Layer_Node_Ranges.Node_Layer[c.expected[L - 1].top], static_cast<int>(L)) << c.name;
            }
        }
        // Nothing to dispatch must not fail either.
        Compute_PY_Curves_All_Layers(1);
        EXPECT_EQ(Error_Word, 0) << c.name;
    }
}

TEST_F(Layers, RockCounterAndMarks) {
    // Elastic subgrade counts as rock: the layers dispatched after it are marked, except the user
    // curves; a frozen-soil layer is neither dispatched nor marked.
    const Layer layers[] = {
        {kElasticSG, 0, 20}, {kLoess, 20, 40}, {kUserPY, 40, 60}, {kFrozen, 60, 80}, {kPiedmont, 80, 100}};
    for (const Layer& l : layers) Add_Layer(l.type, l.top, l.bottom);
    Soil_Property_Profile.i_Field_Test_Type[9] = 1;
    Rock_Layer_Marks.Rock_Mark[4] = -1;  // left over from an earlier case
    Mark_Rock_Layers();                  // no vuggy limestone or massive rock: only the reset
    EXPECT_EQ(Rock_Layer_Marks.Rock_Mark[4], 0);
    EXPECT_EQ(Rock_Layer_Marks.Rock_Counter, 0);

    Assign_Nodes_To_Layers(11);
    Pile_Node_Arrays.Node_Es[9] = 50000.0;  // node 9 (z = 80) is the Piedmont layer's; node 7 (z = 60) the frozen one's
    Pile_Node_Arrays.Node_Es[7] = 777.0;
    Compute_PY_Curves_All_Layers(1);
    EXPECT_EQ(Error_Word, 0);
    EXPECT_EQ(Rock_Layer_Marks.Rock_Counter, 2);
    const int expected_marks[] = {0, 0, -1, 0, 0, -1};
    for (int L = 1; L <= 5; ++L) EXPECT_EQ(Rock_Layer_Marks.Rock_Mark[L], expected_marks[L]) << L;
    EXPECT_EQ(Pile_Node_Arrays.Node_Es[7], 777.0);  // the frozen soil keeps its seeded modulus
}

TEST_F(Layers, FirstPassClearsModuliThatAreNotANumber) {
    Add_Layer(kUserPY, 0, 100);
    // No curves given, y-multiplier 0 from a table: 0/0 at every deflection.
    Use_Multipliers(1.0, 0.0);
    for (int i = 1; i <= 11; ++i) Pile_Node_Arrays.Node_Y[i] = 0.5;
    Assign_Nodes_To_Layers(11);
    Compute_PY_Curves_All_Layers(2);
    EXPECT_TRUE(std::isnan(Pile_Node_Arrays.Node_Es[5]));
    Compute_PY_Curves_All_Layers(1);
    EXPECT_EQ(Pile_Node_Arrays.Node_Es[5], 0.0);
}

TEST_F(Layers, ACriterionErrorStopsTheDispatch) {
    Add_Layer(kLoess, 0, 50);
    Add_Layer(kElasticSG, 50, 100);
    Run_Options.Number_Of_Cycles = 20.0;  // input error 70 in the first layer
    Soil_Property_Profile.Elastic_Subgrade_Modulus[3] = Soil_Property_Profile.Elastic_Subgrade_Modulus[4] = 10.0;
    Assign_Nodes_To_Layers(11);
    Compute_PY_Curves_All_Layers(2);
    EXPECT_EQ(Error_Word, 170);
    EXPECT_EQ(Pile_Node_Arrays.Node_Es[8], 0.0);  // the second layer was not reached
}

}  // namespace
