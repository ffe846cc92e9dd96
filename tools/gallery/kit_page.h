// One of each of the kit's styles and templates, labelled, on a page of 1152 x 1500.
#pragma once

#include <string>

// The page as an object tree.
std::string KitPage();

// Its frame; the rows of captioned cells are filled in where it says {tiles} and {images}.
inline constexpr const char* KIT_FRAME = R"(
<Object name="Page">
 <RectTransform/><Canvas/><Box color="#2a1a8c"/>
 <!-- The canvas is 1280 units high, and the page is 1500 pixels: one unit of the kit is one pixel. -->
 <Object name="Kit" size="1152 1500" scale="0.853333">
  <ColumnLayout padding="24" spacing="12" stretchChildren="true"/>
  <Text name="ButtonsHeading" style="label" fontSize="21" color="#8ae4ff" align="left" size="0 24" text="BUTTONS"/>
  <Object name="Buttons" size="0 97">
    <RowLayout spacing="16" expandChildren="true"/>
    <Button name="A" style="primary" text="Primary" size="200 97"/>
    <Button name="B" style="secondary" text="Secondary" size="200 97"/>
    <Button name="C" style="danger" text="Danger" size="200 97"/>
    <Button name="D" style="disabled" text="Disabled" size="200 97"/>
  </Object>
  <Object name="SmallButtons" size="0 60">
    <RowLayout spacing="14"/>
    <Button name="A" style="free small priced" icon="video" text="Free"/>
    <Button name="B" style="secondary small priced" text="2400"/>
    <Button name="C" style="primary small priced" icon="gem" text="x80"/>
    <Button name="D" style="disabled small" text="Bought"/>
    <Button name="E" style="icon-button" icon="gear"/>
    <Button name="F" style="icon-button" icon="pause"/>
    <Button name="G" style="icon-button" icon="arrow-left"/>
    <Button name="H" style="icon-button" icon="home"/>
    <Button name="I" style="shortcut" icon="missions" text="Missions"><Badge name="Badge"/></Button>
  </Object>
  <Text name="SurfacesHeading" style="label" fontSize="21" color="#8ae4ff" align="left" size="0 24" text="DIALOG, TEXT, BARS AND COUNTERS"/>
  <Object name="Surfaces" size="0 290">
    <Dialog name="Dialog" title="Title" size="420 250" at="-342 -20" Ribbon.palette="excellent" Ribbon.size="250 60">
      <Well name="Well" margin="24 56 24 32">
        <Text name="A" style="heading" text="Heading 28" at="0 46"/>
        <Text name="B" style="body" text="Body with &lt;color=gain>colour &lt;size=+8>and size" at="0 4"/>
        <Text name="C" style="caption" text="A quiet caption wraps when it is too long for its line" at="0 -44" size="300 50"/>
      </Well>
      <Button name="Close" style="close-button"/>
    </Dialog>
    <Bar name="Xp" at="70 90" fill="0.6"><LevelBadge name="Level" anchor="left" at="6 0" text="8"/></Bar>
    <Bar name="Boss" at="70 30" fill="0.8" palette="danger" icon="alien-red"/>
    <Bar name="Count" at="70 -24" fill="0.45" palette="primary" text="9/20"/>
    <SegmentedBar name="Steps" at="70 -68" size="300 26" fill="0.625"/>
    <Tag name="A" at="-30 -120" palette="free" text="20% OFF"/>
    <Tag name="B" at="70 -120" palette="weapon" text="30% OFF"/>
    <Tag name="C" at="170 -120" text="NEW!" rotation="0 0 -8"/>
    <Counter name="Energy" at="330 90" icon="energy" text="12/30"><PlusBadge name="Plus" anchor="left" at="22 -14"/></Counter>
    <Counter name="Gems" at="486 90" icon="gem" text="9999"/>
    <Pill name="Pill" at="400 30" text="Best 12m 34s"/>
    <Ribbon name="Ribbon" at="400 -36" size="230 48" text="Daily Shop"/>
    <Divider name="Divider" at="400 -116" size="300 32" text="Rewards"/>
  </Object>
  <Text name="TilesHeading" style="label" fontSize="21" color="#8ae4ff" align="left" size="0 24" text="QUALITY TILES"/>
  <Object name="Tiles" size="0 154">
    <GridLayout cellSize="120" spacing="18"/>
    {tiles}
  </Object>
  <Text name="LightsHeading" style="label" fontSize="21" color="#8ae4ff" align="left" size="0 24" text="LIGHTS, TABS, CARDS AND IMAGES"/>
  <Object name="Lights" size="0 560">
    <Mask name="Window" anchor="fill-left" pivot="left" size="576 0" cornerRadius="26">
      <Backdrop name="Backdrop"/>
      <Sunburst name="Sunburst" size="640" at="0 20"/>
      <Sparkles name="Sparkles" size="460 300"/>
      <Image name="Hero" icon="hero-cheering" size="290" at="0 -10"/>
      <Banner name="Banner" at="0 206" text="VICTORY!"/>
      <Object name="Tabs" anchor="fill-bottom" pivot="bottom" size="0 108">
        <RowLayout gather="0.5 0"/>
        <Button name="A" style="tab" icon="tab-shop"/>
        <Button name="B" style="tab" icon="tab-equipment"/>
        <Button name="C" style="selected-tab" icon="tab-battle" text="Battle"/>
        <Button name="D" style="tab" icon="tab-challenges"/>
        <Button name="E" style="tab" icon="tab-evolve"/>
      </Object>
    </Mask>
    <Card name="Pack" at="140 170">
      <Text name="Count" style="heading" text="1200" anchor="top" at="0 -28"/>
      <Image name="Icon" icon="gem" size="84" at="0 12"/>
      <Button name="Buy" style="free small" text="Free" anchor="bottom" at="0 46"/>
    </Card>
    <Card name="Offer" at="396 170" size="310 208" palette="offer">
      <Shine shineInterval="1"/>
      <Rays name="Rays" size="200" color="white/50" at="-60 0"/>
      <Image name="Icon" icon="chest-violet" size="120" at="-60 0"/>
      <Text name="Count" style="title gold" text="x10" at="76 0"/>
    </Card>
    <Object name="Images" at="300 -20" size="500 120">
      <GridLayout cellSize="90" spacing="10"/>
      {images}
    </Object>
    <Image name="Sliced" icon="hexagon" slice="50" sliceScale="0.6" at="170 -120" size="220 80"/>
    <UiOutline name="Outline" at="420 -120" size="200 60" color="gain" outlineWidth="5" cornerRadius="20" cornerSegments="8"/>
    <Box name="Strip" skin="strip" at="300 -226" size="490 70"><Text name="Label" style="heading" text="My Equipment"/></Box>
  </Object>
  <Text name="ControlsHeading" style="label" fontSize="21" color="#8ae4ff" align="left" size="0 24" text="CONTROLS"/>
  <Object name="Controls" size="0 52">
    <RowLayout spacing="40"/>
    <SliderBar name="Slider" value="0.6"/>
    <Switch name="Switch"/>
    <InputLine name="Field" hint="Your name"/>
  </Object>
 </Object>
</Object>)";
