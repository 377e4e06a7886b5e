#pragma once

#include "engine/space/model.h"
#include "scene/space/star.h"

namespace Tessaryne {

enum GalaxyID : quint8 { MilkyWay, TessaryneGalaxy, AlienHomeworld, MasterOfWhispers, TakeMeToChurch, GalaxyCount };

/// What assets/StarMaps says of one of the five maps.
struct GalaxyPlan {
    static GalaxyPlan Load(GalaxyID id);

    QString name;
    /// In the order of their ids, and last the home system, on a map that has one.
    std::vector<Star> stars;
    int starCount = 0;
    /// For the small maps, whose totals the server does not send.
    int planets = 0, uninhabited = 0;
    QString lanesFile;
    float arms = 2, twist = 1;
    QColor color;
};

/// A flat star map in the plane z = 0: the galaxy's glow, its lanes, its stars and their markers.
class GalaxyMap : public engine::Node {
public:
    explicit GalaxyMap(GalaxyID id);

    /// For changing a star: the map is drawn afresh. None for an id that is not on this map.
    Star* Edit(qint16 starMapID);
    /// Puts the selection marker on a star of this map.
    void Select(qint16 starMapID);
    void Redraw() { drawnAt_ = 0; }

    const Star* FindByName(const QString& name) const;
    /// The star under a pixel of the window.
    const Star* Pick(QVector2D pixel) const;
    /// The stars whose names have room at this zoom.
    const std::vector<const Star*>& Labelled() const { return labelled_; }
    /// How wide a star is drawn at this zoom, in the map's units.
    float IconSize() const { return iconSize_; }
    /// Counts the times the map was drawn afresh, after which its stars' looks and labels may differ.
    unsigned Drawings() const { return drawings_; }
    const GalaxyPlan& Plan() const { return plan_; }
    size_t LaneCount() const { return lanes_.size(); }

    const GalaxyID galaxyID;

protected:
    void OnLateUpdate() override;

private:
    void AddGlow();
    void DrawStars();
    void DrawLanes();
    void ChooseLabels(float distance);
    engine::Mesh& Layer(const QString& picture);

    GalaxyPlan plan_;
    std::vector<std::pair<int, int>> lanes_;
    std::map<QString, std::shared_ptr<engine::Mesh>> layers_;
    std::vector<const Star*> labelled_;
    const Star* selected_ = nullptr;
    float drawnAt_ = 0;
    float iconSize_ = 0;
    unsigned drawings_ = 0;
};

} // namespace Tessaryne
