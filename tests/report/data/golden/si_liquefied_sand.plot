    3    2    0
    1                                                                                                   Line 2 : Total number of sections
    1                                                                                                   Line 3e : Number of axial thrusts for elastic section
  150            0.0000000E+00  3.1920000E+08                                                           Line 4e : Num. Elas. M-EI-Crv Points, Axial Thrust Load (kN) , Nom. Moment Cap. (kN-m) for linear EI pile at top of section
  2.1280000E+06  2.1280000E+05  1.0000000E+01                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=1
  4.2560000E+06  2.1280000E+05  2.0000000E+01                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=2
  6.3840000E+06  2.1280000E+05  3.0000000E+01                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=3
  8.5120000E+06  2.1280000E+05  4.0000000E+01                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=4
  1.0640000E+07  2.1280000E+05  5.0000000E+01                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=5
  1.2768000E+07  2.1280000E+05  6.0000000E+01                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=6
  1.4896000E+07  2.1280000E+05  7.0000000E+01                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=7
  1.7024000E+07  2.1280000E+05  8.0000000E+01                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=8
  1.9152000E+07  2.1280000E+05  9.0000000E+01                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=9
  2.1280000E+07  2.1280000E+05  1.0000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=10
  2.3408000E+07  2.1280000E+05  1.1000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=11
  2.5536000E+07  2.1280000E+05  1.2000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=12
  2.7664000E+07  2.1280000E+05  1.3000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=13
  2.9792000E+07  2.1280000E+05  1.4000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=14
  3.1920000E+07  2.1280000E+05  1.5000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=15
  3.4048000E+07  2.1280000E+05  1.6000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=16
  3.6176000E+07  2.1280000E+05  1.7000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=17
  3.8304000E+07  2.1280000E+05  1.8000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=18
  4.0432000E+07  2.1280000E+05  1.9000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=19
  4.2560000E+07  2.1280000E+05  2.0000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=20
  4.4688000E+07  2.1280000E+05  2.1000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=21
  4.6816000E+07  2.1280000E+05  2.2000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=22
  4.8944000E+07  2.1280000E+05  2.3000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=23
  5.1072000E+07  2.1280000E+05  2.4000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=24
  5.3200000E+07  2.1280000E+05  2.5000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=25
  5.5328000E+07  2.1280000E+05  2.6000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=26
  5.7456000E+07  2.1280000E+05  2.7000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=27
  5.9584000E+07  2.1280000E+05  2.8000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=28
  6.1712000E+07  2.1280000E+05  2.9000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=29
  6.3840000E+07  2.1280000E+05  3.0000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=30
  6.5968000E+07  2.1280000E+05  3.1000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=31
  6.8096000E+07  2.1280000E+05  3.2000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=32
  7.0224000E+07  2.1280000E+05  3.3000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=33
  7.2352000E+07  2.1280000E+05  3.4000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=34
  7.4480000E+07  2.1280000E+05  3.5000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=35
  7.6608000E+07  2.1280000E+05  3.6000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=36
  7.8736000E+07  2.1280000E+05  3.7000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=37
  8.0864000E+07  2.1280000E+05  3.8000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=38
  8.2992000E+07  2.1280000E+05  3.9000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=39
  8.5120000E+07  2.1280000E+05  4.0000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=40
  8.7248000E+07  2.1280000E+05  4.1000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=41
  8.9376000E+07  2.1280000E+05  4.2000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=42
  9.1504000E+07  2.1280000E+05  4.3000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=43
  9.3632000E+07  2.1280000E+05  4.4000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=44
  9.5760000E+07  2.1280000E+05  4.5000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=45
  9.7888000E+07  2.1280000E+05  4.6000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=46
  1.0001600E+08  2.1280000E+05  4.7000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=47
  1.0214400E+08  2.1280000E+05  4.8000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=48
  1.0427200E+08  2.1280000E+05  4.9000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=49
  1.0640000E+08  2.1280000E+05  5.0000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=50
  1.0852800E+08  2.1280000E+05  5.1000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=51
  1.1065600E+08  2.1280000E+05  5.2000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=52
  1.1278400E+08  2.1280000E+05  5.3000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=53
  1.1491200E+08  2.1280000E+05  5.4000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=54
  1.1704000E+08  2.1280000E+05  5.5000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=55
  1.1916800E+08  2.1280000E+05  5.6000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=56
  1.2129600E+08  2.1280000E+05  5.7000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=57
  1.2342400E+08  2.1280000E+05  5.8000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=58
  1.2555200E+08  2.1280000E+05  5.9000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=59
  1.2768000E+08  2.1280000E+05  6.0000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=60
  1.2980800E+08  2.1280000E+05  6.1000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=61
  1.3193600E+08  2.1280000E+05  6.2000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=62
  1.3406400E+08  2.1280000E+05  6.3000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=63
  1.3619200E+08  2.1280000E+05  6.4000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=64
  1.3832000E+08  2.1280000E+05  6.5000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=65
  1.4044800E+08  2.1280000E+05  6.6000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=66
  1.4257600E+08  2.1280000E+05  6.7000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=67
  1.4470400E+08  2.1280000E+05  6.8000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=68
  1.4683200E+08  2.1280000E+05  6.9000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=69
  1.4896000E+08  2.1280000E+05  7.0000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=70
  1.5108800E+08  2.1280000E+05  7.1000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=71
  1.5321600E+08  2.1280000E+05  7.2000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=72
  1.5534400E+08  2.1280000E+05  7.3000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=73
  1.5747200E+08  2.1280000E+05  7.4000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=74
  1.5960000E+08  2.1280000E+05  7.5000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=75
  1.6172800E+08  2.1280000E+05  7.6000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=76
  1.6385600E+08  2.1280000E+05  7.7000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=77
  1.6598400E+08  2.1280000E+05  7.8000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=78
  1.6811200E+08  2.1280000E+05  7.9000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=79
  1.7024000E+08  2.1280000E+05  8.0000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=80
  1.7236800E+08  2.1280000E+05  8.1000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=81
  1.7449600E+08  2.1280000E+05  8.2000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=82
  1.7662400E+08  2.1280000E+05  8.3000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=83
  1.7875200E+08  2.1280000E+05  8.4000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=84
  1.8088000E+08  2.1280000E+05  8.5000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=85
  1.8300800E+08  2.1280000E+05  8.6000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=86
  1.8513600E+08  2.1280000E+05  8.7000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=87
  1.8726400E+08  2.1280000E+05  8.8000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=88
  1.8939200E+08  2.1280000E+05  8.9000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=89
  1.9152000E+08  2.1280000E+05  9.0000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=90
  1.9364800E+08  2.1280000E+05  9.1000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=91
  1.9577600E+08  2.1280000E+05  9.2000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=92
  1.9790400E+08  2.1280000E+05  9.3000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=93
  2.0003200E+08  2.1280000E+05  9.4000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=94
  2.0216000E+08  2.1280000E+05  9.5000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=95
  2.0428800E+08  2.1280000E+05  9.6000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=96
  2.0641600E+08  2.1280000E+05  9.7000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=97
  2.0854400E+08  2.1280000E+05  9.8000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=98
  2.1067200E+08  2.1280000E+05  9.9000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=99
  2.1280000E+08  2.1280000E+05  1.0000000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=100
  2.1492800E+08  2.1280000E+05  1.0100000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=101
  2.1705600E+08  2.1280000E+05  1.0200000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=102
  2.1918400E+08  2.1280000E+05  1.0300000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=103
  2.2131200E+08  2.1280000E+05  1.0400000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=104
  2.2344000E+08  2.1280000E+05  1.0500000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=105
  2.2556800E+08  2.1280000E+05  1.0600000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=106
  2.2769600E+08  2.1280000E+05  1.0700000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=107
  2.2982400E+08  2.1280000E+05  1.0800000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=108
  2.3195200E+08  2.1280000E+05  1.0900000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=109
  2.3408000E+08  2.1280000E+05  1.1000000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=110
  2.3620800E+08  2.1280000E+05  1.1100000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=111
  2.3833600E+08  2.1280000E+05  1.1200000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=112
  2.4046400E+08  2.1280000E+05  1.1300000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=113
  2.4259200E+08  2.1280000E+05  1.1400000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=114
  2.4472000E+08  2.1280000E+05  1.1500000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=115
  2.4684800E+08  2.1280000E+05  1.1600000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=116
  2.4897600E+08  2.1280000E+05  1.1700000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=117
  2.5110400E+08  2.1280000E+05  1.1800000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=118
  2.5323200E+08  2.1280000E+05  1.1900000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=119
  2.5536000E+08  2.1280000E+05  1.2000000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=120
  2.5748800E+08  2.1280000E+05  1.2100000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=121
  2.5961600E+08  2.1280000E+05  1.2200000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=122
  2.6174400E+08  2.1280000E+05  1.2300000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=123
  2.6387200E+08  2.1280000E+05  1.2400000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=124
  2.6600000E+08  2.1280000E+05  1.2500000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=125
  2.6812800E+08  2.1280000E+05  1.2600000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=126
  2.7025600E+08  2.1280000E+05  1.2700000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=127
  2.7238400E+08  2.1280000E+05  1.2800000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=128
  2.7451200E+08  2.1280000E+05  1.2900000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=129
  2.7664000E+08  2.1280000E+05  1.3000000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=130
  2.7876800E+08  2.1280000E+05  1.3100000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=131
  2.8089600E+08  2.1280000E+05  1.3200000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=132
  2.8302400E+08  2.1280000E+05  1.3300000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=133
  2.8515200E+08  2.1280000E+05  1.3400000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=134
  2.8728000E+08  2.1280000E+05  1.3500000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=135
  2.8940800E+08  2.1280000E+05  1.3600000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=136
  2.9153600E+08  2.1280000E+05  1.3700000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=137
  2.9366400E+08  2.1280000E+05  1.3800000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=138
  2.9579200E+08  2.1280000E+05  1.3900000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=139
  2.9792000E+08  2.1280000E+05  1.4000000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=140
  3.0004800E+08  2.1280000E+05  1.4100000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=141
  3.0217600E+08  2.1280000E+05  1.4200000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=142
  3.0430400E+08  2.1280000E+05  1.4300000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=143
  3.0643200E+08  2.1280000E+05  1.4400000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=144
  3.0856000E+08  2.1280000E+05  1.4500000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=145
  3.1068800E+08  2.1280000E+05  1.4600000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=146
  3.1281600E+08  2.1280000E+05  1.4700000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=147
  3.1494400E+08  2.1280000E+05  1.4800000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=148
  3.1707200E+08  2.1280000E+05  1.4900000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=149
  3.1920000E+08  2.1280000E+05  1.5000000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=150
    2                                                                                                   Line 6 : number of output p-y curves
  2.0000000E+00   17                                                                                    Line 7:  p-y curve depth in liquefied sand, no. p-y points on curve no. 1
  0.0000000E+00  0.0000000E+00                                                                          Line 8(1): y(m),  p(kN/m),  for liquefied sand
  9.4100739E-03  4.0731750E-01                                                                          Line 8(2): y(m),  p(kN/m),  for liquefied sand
  1.8820148E-02  1.4346341E+00                                                                          Line 8(3): y(m),  p(kN/m),  for liquefied sand
  2.8230222E-02  2.9964247E+00                                                                          Line 8(4): y(m),  p(kN/m),  for liquefied sand
  3.7640296E-02  5.0529991E+00                                                                          Line 8(5): y(m),  p(kN/m),  for liquefied sand
  4.7050370E-02  7.5784798E+00                                                                          Line 8(6): y(m),  p(kN/m),  for liquefied sand
  5.6460444E-02  1.0553863E+01                                                                          Line 8(7): y(m),  p(kN/m),  for liquefied sand
  6.5870517E-02  1.3964243E+01                                                                          Line 8(8): y(m),  p(kN/m),  for liquefied sand
  7.5280591E-02  1.7797430E+01                                                                          Line 8(9): y(m),  p(kN/m),  for liquefied sand
  8.4690665E-02  2.2043150E+01                                                                          Line 8(10): y(m),  p(kN/m),  for liquefied sand
  9.4100739E-02  2.6692557E+01                                                                          Line 8(11): y(m),  p(kN/m),  for liquefied sand
  1.0351081E-01  3.1737902E+01                                                                          Line 8(12): y(m),  p(kN/m),  for liquefied sand
  1.1292089E-01  3.7172306E+01                                                                          Line 8(13): y(m),  p(kN/m),  for liquefied sand
  1.2233096E-01  4.2989598E+01                                                                          Line 8(14): y(m),  p(kN/m),  for liquefied sand
  1.3174103E-01  4.9184185E+01                                                                          Line 8(15): y(m),  p(kN/m),  for liquefied sand
  1.4115111E-01  5.5750965E+01                                                                          Line 8(16): y(m),  p(kN/m),  for liquefied sand
  1.4820866E-01  5.5750965E+01                                                                          Line 8(17): y(m),  p(kN/m),  for liquefied sand
  6.0000000E+00   17                                                                                    Line 7:  p-y curve depth in liquefied sand, no. p-y points on curve no. 2
  0.0000000E+00  0.0000000E+00                                                                          Line 8(1): y(m),  p(kN/m),  for liquefied sand
  2.5545677E-03  1.5149399E+00                                                                          Line 8(2): y(m),  p(kN/m),  for liquefied sand
  5.1091355E-03  3.8123176E+00                                                                          Line 8(3): y(m),  p(kN/m),  for liquefied sand
  7.6637032E-03  6.5409124E+00                                                                          Line 8(4): y(m),  p(kN/m),  for liquefied sand
  1.0218271E-02  9.5936248E+00                                                                          Line 8(5): y(m),  p(kN/m),  for liquefied sand
  1.2772839E-02  1.2912474E+01                                                                          Line 8(6): y(m),  p(kN/m),  for liquefied sand
  1.5327406E-02  1.6460082E+01                                                                          Line 8(7): y(m),  p(kN/m),  for liquefied sand
  1.7881974E-02  2.0209960E+01                                                                          Line 8(8): y(m),  p(kN/m),  for liquefied sand
  2.0436542E-02  2.4142175E+01                                                                          Line 8(9): y(m),  p(kN/m),  for liquefied sand
  2.2991110E-02  2.8241077E+01                                                                          Line 8(10): y(m),  p(kN/m),  for liquefied sand
  2.5545677E-02  3.2493996E+01                                                                          Line 8(11): y(m),  p(kN/m),  for liquefied sand
  2.8100245E-02  3.6890426E+01                                                                          Line 8(12): y(m),  p(kN/m),  for liquefied sand
  3.0654813E-02  4.1421484E+01                                                                          Line 8(13): y(m),  p(kN/m),  for liquefied sand
  3.3209380E-02  4.6079546E+01                                                                          Line 8(14): y(m),  p(kN/m),  for liquefied sand
  3.5763948E-02  5.0857982E+01                                                                          Line 8(15): y(m),  p(kN/m),  for liquefied sand
  3.8318516E-02  5.5750965E+01                                                                          Line 8(16): y(m),  p(kN/m),  for liquefied sand
  4.0234442E-02  5.5750965E+01                                                                          Line 8(17): y(m),  p(kN/m),  for liquefied sand
    1   41    2                                                                                         Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI
  0.0000000E+00  4.5672858E-02  1.7719159E-11  5.0000000E+01 -1.1264322E+00  2.1280000E+05              Line 10(  1) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  5.0000000E-01  4.1774461E-02  2.4859196E+01  4.9364715E+01 -1.4147087E+00  2.1280000E+05              Line 10(  2) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.0000000E+00  3.7905268E-02  4.9364715E+01  4.8529205E+01 -1.9273284E+00  2.1280000E+05              Line 10(  3) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.5000000E+00  3.4094070E-02  7.3388401E+01  4.7395952E+01 -2.6056847E+00  2.1280000E+05              Line 10(  4) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  2.0000000E+00  3.0369090E-02  9.6760667E+01  4.5889160E+01 -3.4214844E+00  2.1280000E+05              Line 10(  5) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  2.5000000E+00  2.6757785E-02  1.1927756E+02  4.3948668E+01 -4.3404836E+00  2.1280000E+05              Line 10(  6) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  3.0000000E+00  2.3286608E-02  1.4070933E+02  4.1534711E+01 -5.3153461E+00  2.1280000E+05              Line 10(  7) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  3.5000000E+00  1.9980739E-02  1.6081227E+02  3.8634802E+01 -6.2842887E+00  2.1280000E+05              Line 10(  8) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  4.0000000E+00  1.6863794E-02  1.7934414E+02  3.5751076E+01 -5.2506165E+00  2.1280000E+05              Line 10(  9) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  4.5000000E+00  1.3957545E-02  1.9656335E+02  3.3027813E+01 -5.6424349E+00  2.1280000E+05              Line 10( 10) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  5.0000000E+00  1.1282220E-02  2.1237195E+02  3.0157381E+01 -5.8392908E+00  2.1280000E+05              Line 10( 11) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  5.5000000E+00  8.8563931E-03  2.2672073E+02  2.7249493E+01 -5.7922617E+00  2.1280000E+05              Line 10( 12) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  6.0000000E+00  6.6969200E-03  2.3962144E+02  2.4434949E+01 -5.4659137E+00  2.1280000E+05              Line 10( 13) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  6.5000000E+00  4.8189571E-03  2.5115568E+02  2.1856555E+01 -4.8476648E+00  2.1280000E+05              Line 10( 14) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  7.0000000E+00  3.2360549E-03  2.6147800E+02  1.9654765E+01 -3.9594937E+00  2.1280000E+05              Line 10( 15) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  7.5000000E+00  1.9603402E-03  2.7081044E+02  1.7946835E+01 -2.8722250E+00  2.1280000E+05              Line 10( 16) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  8.0000000E+00  1.0027769E-03  2.7942483E+02 -2.4101266E+01 -1.6532018E+02  2.1280000E+05              Line 10( 17) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  8.5000000E+00  3.7348521E-04  2.4670918E+02 -9.7723055E+01 -1.2916698E+02  2.1280000E+05              Line 10( 18) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  9.0000000E+00  3.4030447E-05  1.8170178E+02 -1.4779032E+02 -7.1102066E+01  2.1280000E+05              Line 10( 19) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  9.5000000E+00 -9.1958884E-05  9.8918860E+01 -1.4283834E+02  9.0909958E+01  2.1280000E+05              Line 10( 20) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.0000000E+01 -1.0173715E-04  3.8863433E+01 -9.6796674E+01  9.3256722E+01  2.1280000E+05              Line 10( 21) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.0500000E+01 -6.5858186E-05  2.1221859E+00 -5.2569666E+01  8.3651309E+01  2.1280000E+05              Line 10( 22) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.1000000E+01 -2.7486054E-05 -1.3706234E+01 -1.4848772E+01  6.7232267E+01  2.1280000E+05              Line 10( 23) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.1500000E+01 -5.2161689E-06 -1.2726586E+01  7.8274846E+00  2.3472760E+01  2.1280000E+05              Line 10( 24) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.2000000E+01  2.1023691E-06 -5.8787490E+00  1.1330509E+01 -9.4606610E+00  2.1280000E+05              Line 10( 25) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.2500000E+01  2.5144821E-06 -1.3960769E+00  6.1365518E+00 -1.1315169E+01  2.1280000E+05              Line 10( 26) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.3000000E+01  1.2864671E-06  2.5780279E-01  1.8604839E+00 -5.7891022E+00  2.1280000E+05              Line 10( 27) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.3500000E+01  3.6132201E-07  4.6440694E-01  6.7210512E-03 -1.6259490E+00  2.1280000E+05              Line 10( 28) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.4000000E+01 -1.8232262E-08  2.6452384E-01 -3.7925491E-01  8.2045181E-02  2.1280000E+05              Line 10( 29) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.4500000E+01 -8.7020746E-08  8.5152030E-02 -2.6084528E-01  3.9159336E-01  2.1280000E+05              Line 10( 30) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.5000000E+01 -5.5771600E-08  3.6785595E-03 -1.0020389E-01  2.5097220E-01  2.1280000E+05              Line 10( 31) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.5500000E+01 -2.0200839E-08 -1.5051860E-02 -1.4734896E-02  9.0903775E-02  2.1280000E+05              Line 10( 32) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.6000000E+01 -2.3131841E-09 -1.1056336E-02  1.0593380E-02  1.0409328E-02  2.1280000E+05              Line 10( 33) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.6500000E+01  2.5853539E-09 -4.4584802E-03  1.0287189E-02 -1.1634093E-02  2.1280000E+05              Line 10( 34) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.7000000E+01  2.2460157E-09 -7.6914720E-04  4.8518983E-03 -1.0107071E-02  2.1280000E+05              Line 10( 35) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.7500000E+01  1.0030741E-09  3.9341812E-04  1.1966722E-03 -4.5138336E-03  2.1280000E+05              Line 10( 36) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.8000000E+01  2.2232492E-10  4.2752503E-04 -1.8190172E-04 -1.0004621E-03  2.1280000E+05              Line 10( 37) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.8500000E+01 -5.6162755E-11  2.1151640E-04 -3.6883416E-04  2.5273240E-04  2.1280000E+05              Line 10( 38) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.9000000E+01 -8.6158415E-11  5.8690874E-05 -2.0872284E-04  3.8771287E-04  2.1280000E+05              Line 10( 39) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.9500000E+01 -4.7203331E-11  2.7935634E-06 -5.8690874E-05  2.1241499E-04  2.1280000E+05              Line 10( 40) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  2.0000000E+01 -4.9663349E-12  0.0000000E+00  0.0000000E+00  2.2348507E-05  2.1280000E+05              Line 10( 41) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
    0                                                                                                   Line 11: Num. points on Ytop vs. Length curve for load case 1
  5.0000000E+01  4.5672858E-02  2.7942483E+02 -1.4779032E+02 -7.7967946E-03                             Line 13: TopV(kN),  TopY(m),  Max Moment(kN-m),   Max Shear(kN),  Rotation(rad)
    0    0    0                                                                                         Line 16: Number pushover steps computed, pushover BC type
    0  0.0000000E+00  0.0000000E+00                                                                     Line 18: Number of buckling points computed, Vtop, Mtop
