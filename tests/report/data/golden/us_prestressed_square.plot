    3    1    0
    1                                                                                                   Line 2 : Total number of sections
    1                                                                                                   Line 3a : Number of axial thrusts for conventional analysis
  126            5.0000000E+01  5.4455307E+03                                                           Line 4acd : Num. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips), Section 1, Thrust 1
  1.7268632E+02  1.3814905E+08  1.2500000E-06                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=1
  3.4536500E+02  1.3814600E+08  2.5000000E-06                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=2
  5.1802839E+02  1.3814090E+08  3.7500000E-06                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=3
  6.9066887E+02  1.3813377E+08  5.0000000E-06                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=4
  8.6327878E+02  1.3812461E+08  6.2500000E-06                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=5
  1.0358505E+03  1.3811340E+08  7.5000000E-06                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=6
  1.2083763E+03  1.3810015E+08  8.7500000E-06                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=7
  1.3808441E+03  1.3808441E+08  1.0000000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=8
  1.5531012E+03  1.3805344E+08  1.1250000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=9
  1.7249086E+03  1.3799269E+08  1.2500000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=10
  1.8961236E+03  1.3789990E+08  1.3750000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=11
  2.0463782E+03  1.3642521E+08  1.5000000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=12
  2.0998069E+03  1.2921889E+08  1.6250000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=13
  2.1581897E+03  1.2332513E+08  1.7500000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=14
  2.2216134E+03  1.1848605E+08  1.8750000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=15
  2.2566087E+03  1.1283043E+08  2.0000000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=16
  2.3179003E+03  1.0907766E+08  2.1250000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=17
  2.3179003E+03  1.0301779E+08  2.2500000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=18
  2.3179003E+03  9.7595804E+07  2.3750000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=19
  2.3546416E+03  9.4185663E+07  2.5000000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=20
  2.3983965E+03  9.1367485E+07  2.6250000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=21
  2.4398359E+03  8.8721307E+07  2.7500000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=22
  2.4791218E+03  8.6230324E+07  2.8750000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=23
  2.5162094E+03  8.3873647E+07  3.0000000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=24
  2.5515687E+03  8.1650198E+07  3.1250000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=25
  2.5853513E+03  7.9549271E+07  3.2500000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=26
  2.6177041E+03  7.7561604E+07  3.3750000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=27
  2.6487693E+03  7.5679122E+07  3.5000000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=28
  2.6786839E+03  7.3894729E+07  3.6250000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=29
  2.7073292E+03  7.2195444E+07  3.7500000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=30
  2.7349843E+03  7.0580239E+07  3.8750000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=31
  2.7618039E+03  6.9045098E+07  4.0000000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=32
  2.7879093E+03  6.7585681E+07  4.1250000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=33
  2.8129797E+03  6.6187757E+07  4.2500000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=34
  2.8374089E+03  6.4855060E+07  4.3750000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=35
  2.8613859E+03  6.3586354E+07  4.5000000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=36
  2.8843543E+03  6.2364418E+07  4.6250000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=37
  2.9070429E+03  6.1200903E+07  4.7500000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=38
  2.9290057E+03  6.0082168E+07  4.8750000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=39
  2.9716126E+03  5.7982686E+07  5.1250000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=40
  3.0124150E+03  5.6044931E+07  5.3750000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=41
  3.0516423E+03  5.4251419E+07  5.6250000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=42
  3.0895134E+03  5.2587463E+07  5.8750000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=43
  3.1262368E+03  5.1040600E+07  6.1250000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=44
  3.1617168E+03  4.9595558E+07  6.3750000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=45
  3.1960878E+03  4.8242835E+07  6.6250000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=46
  3.2297821E+03  4.6978648E+07  6.8750000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=47
  3.2625034E+03  4.5789521E+07  7.1250000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=48
  3.2944654E+03  4.4670718E+07  7.3750000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=49
  3.3259185E+03  4.3618604E+07  7.6250000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=50
  3.3564826E+03  4.2622001E+07  7.8750000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=51
  3.3867624E+03  4.1683230E+07  8.1250000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=52
  3.4162595E+03  4.0791159E+07  8.3750000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=53
  3.4454779E+03  3.9947570E+07  8.6250000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=54
  3.4741831E+03  3.9145725E+07  8.8750000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=55
  3.5023965E+03  3.8382427E+07  9.1250000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=56
  3.5305674E+03  3.7659386E+07  9.3750000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=57
  3.5578447E+03  3.6964620E+07  9.6250000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=58
  3.5850880E+03  3.6304688E+07  9.8750000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=59
  3.6121369E+03  3.5675427E+07  1.0125000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=60
  3.6385216E+03  3.5070088E+07  1.0375000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=61
  3.6648738E+03  3.4492929E+07  1.0625000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=62
  3.6911652E+03  3.3941749E+07  1.0875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=63
  3.7167334E+03  3.3408839E+07  1.1125000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=64
  3.7422705E+03  3.2899081E+07  1.1375000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=65
  3.7677763E+03  3.2410979E+07  1.1625000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=66
  3.7929606E+03  3.1940721E+07  1.1875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=67
  3.8177561E+03  3.1486648E+07  1.2125000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=68
  3.8425217E+03  3.1050681E+07  1.2375000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=69
  3.8672573E+03  3.0631741E+07  1.2625000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=70
  3.8917673E+03  3.0227319E+07  1.2875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=71
  3.9158630E+03  2.9835147E+07  1.3125000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=72
  3.9399302E+03  2.9457422E+07  1.3375000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=73
  3.9639687E+03  2.9093348E+07  1.3625000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=74
  3.9879782E+03  2.8742186E+07  1.3875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=75
  4.0116563E+03  2.8401106E+07  1.4125000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=76
  4.0350950E+03  2.8070226E+07  1.4375000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=77
  4.0585063E+03  2.7750470E+07  1.4625000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=78
  4.0818900E+03  2.7441278E+07  1.4875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=79
  4.1742299E+03  2.6294362E+07  1.5875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=80
  4.2652621E+03  2.5275627E+07  1.6875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=81
  4.3545246E+03  2.4360977E+07  1.7875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=82
  4.4431736E+03  2.3539992E+07  1.8875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=83
  4.5302470E+03  2.2793696E+07  1.9875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=84
  4.6078649E+03  2.2073604E+07  2.0875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=85
  4.6641033E+03  2.1321615E+07  2.1875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=86
  4.7149473E+03  2.0611791E+07  2.2875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=87
  4.7620298E+03  1.9945674E+07  2.3875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=88
  4.8048778E+03  1.9316092E+07  2.4875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=89
  4.8453320E+03  1.8725921E+07  2.5875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=90
  4.8838029E+03  1.8172290E+07  2.6875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=91
  4.9194980E+03  1.7648423E+07  2.7875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=92
  4.9538002E+03  1.7156018E+07  2.8875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=93
  4.9869057E+03  1.6692571E+07  2.9875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=94
  5.0186074E+03  1.6254599E+07  3.0875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=95
  5.0483438E+03  1.5837941E+07  3.1875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=96
  5.0736202E+03  1.5433065E+07  3.2875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=97
  5.0958057E+03  1.5042969E+07  3.3875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=98
  5.1166463E+03  1.4671387E+07  3.4875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=99
  5.1354021E+03  1.4314710E+07  3.5875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=100
  5.1531517E+03  1.3974649E+07  3.6875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=101
  5.1700156E+03  1.3650206E+07  3.7875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=102
  5.1860915E+03  1.3340428E+07  3.8875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=103
  5.2014602E+03  1.3044414E+07  3.9875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=104
  5.2155752E+03  1.2759817E+07  4.0875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=105
  5.2289294E+03  1.2486996E+07  4.1875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=106
  5.2417565E+03  1.2225671E+07  4.2875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=107
  5.2540984E+03  1.1975153E+07  4.3875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=108
  5.2659898E+03  1.1734796E+07  4.4875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=109
  5.2774603E+03  1.1504001E+07  4.5875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=110
  5.2885247E+03  1.1282186E+07  4.6875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=111
  5.2986079E+03  1.1067588E+07  4.7875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=112
  5.3083507E+03  1.0861076E+07  4.8875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=113
  5.3177699E+03  1.0662195E+07  4.9875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=114
  5.3268796E+03  1.0470525E+07  5.0875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=115
  5.3356919E+03  1.0285671E+07  5.1875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=116
  5.3440893E+03  1.0107025E+07  5.2875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=117
  5.3520449E+03  9.9341900E+06  5.3875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=118
  5.3597631E+03  9.7672220E+06  5.4875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=119
  5.3988800E+03  8.8687968E+06  6.0875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=120
  5.4299896E+03  8.1196106E+06  6.6875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=121
  5.4524153E+03  7.4818735E+06  7.2875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=122
  5.4643574E+03  6.9278699E+06  7.8875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=123
  5.4716827E+03  6.4467542E+06  8.4875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=124
  5.4756985E+03  6.0255279E+06  9.0875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=125
  5.4756985E+03  5.6523339E+06  9.6875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=126
    0                                                                                                   Line 6 : number of output p-y curves
    2   61    1                                                                                         Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI
  0.0000000E+00  3.4558695E-01 -1.5976694E-07  2.0000000E+04 -6.6042807E+01  1.3814905E+11              Line 10(  1) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.2000000E+01  3.1672455E-01  2.3668804E+05  1.9149877E+04 -7.5644333E+01  1.3814905E+11              Line 10(  2) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.4000000E+01  2.8810885E-01  4.6247096E+05  1.8186319E+04 -8.4948647E+01  1.3814213E+11              Line 10(  3) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.6000000E+01  2.5997524E-01  6.7599717E+05  1.7113520E+04 -9.3851283E+01  1.3813424E+11              Line 10(  4) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.8000000E+01  2.3254633E-01  8.7597356E+05  1.5936952E+04 -1.0224341E+02  1.3812363E+11              Line 10(  5) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.0000000E+01  2.0603066E-01  1.0611812E+06  1.4663421E+04 -1.1001168E+02  1.3811119E+11              Line 10(  6) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.2000000E+01  1.8062142E-01  1.2304919E+06  1.3301123E+04 -1.1703796E+02  1.3809789E+11              Line 10(  7) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  8.4000000E+01  1.5649526E-01  1.3828850E+06  1.1859701E+04 -1.2319907E+02  1.3808400E+11              Line 10(  8) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  9.6000000E+01  1.3381123E-01  1.5174652E+06  1.0350307E+04 -1.2836651E+02  1.3805928E+11              Line 10(  9) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.0800000E+02  1.1270997E-01  1.6334816E+06  8.7856712E+03 -1.3240621E+02  1.3802344E+11              Line 10( 10) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.2000000E+02  9.3312916E-02  1.7303463E+06  6.5206290E+03 -2.4510083E+02  1.3798950E+11              Line 10( 11) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.3200000E+02  7.5721581E-02  1.7918261E+06  3.5398545E+03 -2.5169491E+02  1.3795435E+11              Line 10( 12) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.4400000E+02  6.0000596E-02  1.8169684E+06  4.7260354E+02 -2.5951359E+02  1.3794066E+11              Line 10( 13) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.5600000E+02  4.6176393E-02  1.8046459E+06 -2.6399706E+03 -2.5924876E+02  1.3794733E+11              Line 10( 14) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.6800000E+02  3.4236019E-02  1.7548973E+06 -5.6967444E+03 -2.5021354E+02  1.3797520E+11              Line 10( 15) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.8000000E+02  2.4127170E-02  1.6690265E+06 -8.5888169E+03 -2.3179853E+02  1.3801112E+11              Line 10( 16) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.9200000E+02  1.5759774E-02  1.5496895E+06 -1.1068924E+04 -1.8155260E+02  1.3805401E+11              Line 10( 17) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.0400000E+02  9.0088127E-03  1.4041282E+06 -1.2819846E+04 -1.1026787E+02  1.3807981E+11              Line 10( 18) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.1600000E+02  3.7221817E-03  1.2426151E+06 -1.3770890E+04 -4.8239475E+01  1.3809670E+11              Line 10( 19) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.2800000E+02 -2.6871539E-04  1.0740907E+06 -1.4038271E+04  3.6760265E+00  1.3811011E+11              Line 10( 20) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.4000000E+02 -3.1397157E-03  9.0603968E+05 -1.3744944E+04  4.5211906E+01  1.3812144E+11              Line 10( 21) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.5200000E+02 -5.0661146E-03  7.4445193E+05 -1.3014074E+04  7.6599652E+01  1.3813047E+11              Line 10( 22) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.6400000E+02 -6.2164278E-03  5.9385573E+05 -1.1963667E+04  9.8468216E+01  1.3813727E+11              Line 10( 23) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.7600000E+02 -6.7476812E-03  4.5740800E+05 -1.0702408E+04  1.1174160E+02  1.3814226E+11              Line 10( 24) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.8800000E+02 -6.8021308E-03  3.3702722E+05 -9.3267136E+03  1.1754082E+02  1.3814607E+11              Line 10( 25) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.0000000E+02 -6.5052717E-03  2.3355476E+05 -7.9188993E+03  1.1709489E+02  1.3814746E+11              Line 10( 26) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.1200000E+02 -5.9649635E-03  1.4693178E+05 -6.5463453E+03  1.1166412E+02  1.3814905E+11              Line 10( 27) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.2400000E+02 -5.2715005E-03  7.6380780E+04 -5.2614928E+03  1.0247797E+02  1.3814905E+11              Line 10( 28) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.3600000E+02 -4.4984219E-03  2.0582627E+04 -4.1024958E+03  9.0688185E+01  1.3814905E+11              Line 10( 29) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.4800000E+02 -3.7038889E-03 -2.2157501E+04 -3.0943435E+03  7.7337200E+01  1.3814905E+11              Line 10( 30) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.6000000E+02 -2.9324518E-03 -5.3759917E+04 -2.2502746E+03  6.3340959E+01  1.3814905E+11              Line 10( 31) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.7200000E+02 -2.2170515E-03 -7.6238433E+04 -1.5733213E+03  4.9484590E+01  1.3814905E+11              Line 10( 32) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.8400000E+02 -1.5811185E-03 -9.1587194E+04 -1.0578399E+03  3.6428971E+01  1.3814905E+11              Line 10( 33) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.9600000E+02 -1.0406517E-03 -1.0168541E+05 -6.9091080E+02  2.4725884E+01  1.3814905E+11              Line 10( 34) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.0800000E+02 -6.0617688E-04 -1.0821780E+05 -4.5352024E+02  1.4839210E+01  1.3814905E+11              Line 10( 35) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.2000000E+02 -2.8450315E-04 -1.1260770E+05  7.0240184E+02  1.7781447E+02  1.3814905E+11              Line 10( 36) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.3200000E+02 -8.0206339E-05 -9.1386455E+04  2.0700624E+03  5.0128962E+01  1.3814905E+11              Line 10( 37) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.4400000E+02  2.8833581E-05 -6.2941873E+04  2.2627103E+03 -1.8020988E+01  1.3814905E+11              Line 10( 38) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.5600000E+02  7.2265887E-05 -3.7089032E+04  1.8835873E+03 -4.5166180E+01  1.3814905E+11              Line 10( 39) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.6800000E+02  7.7038352E-05 -1.7738188E+04  1.3236964E+03 -4.8148970E+01  1.3814905E+11              Line 10( 40) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.8000000E+02  6.3321373E-05 -5.3198720E+03  7.9734740E+02 -3.9575858E+01  1.3814905E+11              Line 10( 41) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.9200000E+02  4.4059213E-05  1.3997981E+03  3.9467021E+02 -2.7537008E+01  1.3814905E+11              Line 10( 42) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.0400000E+02  2.6256135E-05  4.1540662E+03  1.3098765E+02 -1.6410084E+01  1.3814905E+11              Line 10( 43) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.1600000E+02  1.2783059E-05  4.5450656E+03 -1.5409323E+01 -7.9894116E+00  1.3814905E+11              Line 10( 44) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.2800000E+02  4.0475421E-06  3.7853529E+03 -7.8524076E+01 -2.5297138E+00  1.3814905E+11              Line 10( 45) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.4000000E+02 -7.4230269E-07  2.6611641E+03 -9.0918723E+01  4.6393918E-01  1.3814905E+11              Line 10( 46) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.5200000E+02 -2.7582767E-06  1.6036438E+03 -7.7791551E+01  1.7239229E+00  1.3814905E+11              Line 10( 47) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.6400000E+02 -3.1026887E-06  7.9428486E+02 -5.5812931E+01  1.9391804E+00  1.3814905E+11              Line 10( 48) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.7600000E+02 -2.6191759E-06  2.6412650E+02 -3.4355939E+01  1.6369849E+00  1.3814905E+11              Line 10( 49) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.8800000E+02 -1.8603503E-06 -3.0319787E+01 -1.7557716E+01  1.1627189E+00  1.3814905E+11              Line 10( 50) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.0000000E+02 -1.1331285E-06 -1.5733297E+02 -6.3321702E+00  7.0820532E-01  1.3814905E+11              Line 10( 51) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.1200000E+02 -5.6990317E-07 -1.8235639E+02  5.4198545E-02  3.5618948E-01  1.3814905E+11              Line 10( 52) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.2400000E+02 -1.9675745E-07 -1.5607903E+02  2.9291759E+00  1.2297341E-01  1.3814905E+11              Line 10( 53) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.3600000E+02  1.3698906E-08 -1.1208535E+02  3.6156454E+00 -8.5618163E-03  1.3814905E+11              Line 10( 54) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.4800000E+02  1.0732283E-07 -6.9318741E+01  3.1618139E+00 -6.7076767E-02  1.3814905E+11              Line 10( 55) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.6000000E+02  1.2869219E-07 -3.6207569E+01  2.2767576E+00 -8.0432619E-02  1.3814905E+11              Line 10( 56) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.7200000E+02  1.1232051E-07 -1.4676808E+01  1.3729600E+00 -7.0200317E-02  1.3814905E+11              Line 10( 57) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.8400000E+02  8.0650417E-08 -3.2541274E+00  6.4931903E-01 -5.0406511E-02  1.3814905E+11              Line 10( 58) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.9600000E+02  4.5588380E-08  9.1018526E-01  1.7592354E-01 -2.8492737E-02  1.3814905E+11              Line 10( 59) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.0800000E+02  1.1475076E-08  9.7149636E-01 -3.8064415E-02 -7.1719224E-03  1.3814905E+11              Line 10( 60) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.2000000E+02 -2.1625586E-08  0.0000000E+00  0.0000000E+00  1.3515992E-02  1.3814905E+11              Line 10( 61) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
    0                                                                                                   Line 11: Num. points on Ytop vs. Length curve for load case 1
  0.0000000E+00  1.8505428E-01 -2.5691468E+06  3.0000000E+04 -5.3638040E+01  8.0689573E+10              Line 10(  1) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.2000000E+01  1.8276181E-01 -2.2128941E+06  2.9300258E+04 -6.2985606E+01  8.0689573E+10              Line 10(  2) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.4000000E+01  1.7652017E-01 -1.8655139E+06  2.8489389E+04 -7.2159268E+01  1.3791509E+11              Line 10(  3) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.6000000E+01  1.6833071E-01 -1.5284272E+06  2.7569221E+04 -8.1202118E+01  1.3805740E+11              Line 10(  4) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.8000000E+01  1.5854703E-01 -1.2029539E+06  2.6542024E+04 -8.9997232E+01  1.3810049E+11              Line 10(  5) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.0000000E+01  1.4750900E-01 -8.9037751E+05  2.5411489E+04 -9.8425279E+01  1.3812254E+11              Line 10(  6) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.2000000E+01  1.3554272E-01 -5.9192794E+05  2.4182751E+04 -1.0636441E+02  1.3813733E+11              Line 10(  7) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  8.4000000E+01  1.2295938E-01 -3.0876400E+05  2.2862423E+04 -1.1369029E+02  1.3814636E+11              Line 10(  8) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  9.6000000E+01  1.1005419E-01 -4.1955361E+04  2.1458623E+04 -1.2027648E+02  1.3814905E+11              Line 10(  9) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.0800000E+02  9.7105277E-02  2.0753565E+05  1.9980992E+04 -1.2599535E+02  1.3814803E+11              Line 10( 10) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.2000000E+02  8.4372687E-02  4.3887251E+05  1.7839859E+04 -2.3086000E+02  1.3814275E+11              Line 10( 11) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.3200000E+02  7.2097578E-02  6.3694266E+05  1.4988879E+04 -2.4430346E+02  1.3813559E+11              Line 10( 12) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.4400000E+02  6.0486451E-02  7.9979991E+05  1.1958318E+04 -2.6078993E+02  1.3812753E+11              Line 10( 13) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.5600000E+02  4.9709129E-02  9.2506172E+05  8.7667929E+03 -2.7113097E+02  1.3812013E+11              Line 10( 14) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.6800000E+02  3.9896248E-02  1.0112325E+06  5.4923994E+03 -2.7460128E+02  1.3811478E+11              Line 10( 15) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.8000000E+02  3.1137690E-02  1.0578079E+06  2.2207426E+03 -2.7067485E+02  1.3811150E+11              Line 10( 16) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.9200000E+02  2.3482040E-02  1.0653510E+06 -9.5734248E+02 -2.5900600E+02  1.3811085E+11              Line 10( 17) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.0400000E+02  1.6937168E-02  1.0355417E+06 -3.7552441E+03 -2.0731094E+02  1.3811343E+11              Line 10( 18) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.1600000E+02  1.1471974E-02  9.7582563E+05 -5.8911704E+03 -1.4867678E+02  1.3811686E+11              Line 10( 19) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.2800000E+02  7.0241715E-03  8.9464925E+05 -7.3597751E+03 -9.6090666E+01  1.3812226E+11              Line 10( 20) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.4000000E+02  3.5090896E-03  7.9958917E+05 -8.2395044E+03 -5.0530890E+01  1.3812754E+11              Line 10( 21) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.5200000E+02  8.2759122E-04  6.9721097E+05 -8.6177689E+03 -1.2513179E+01  1.3813335E+11              Line 10( 22) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.6400000E+02 -1.1270850E-03  5.9299453E+05 -8.5857298E+03  1.7853026E+01  1.3813730E+11              Line 10( 23) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.7600000E+02 -2.4635994E-03  4.9131801E+05 -8.2338284E+03  4.0797205E+01  1.3814146E+11              Line 10( 24) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.8800000E+02 -3.2879590E-03  3.9549069E+05 -7.6481496E+03  5.6815932E+01  1.3814406E+11              Line 10( 25) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.0000000E+02 -3.7000632E-03  3.0782425E+05 -6.9076471E+03  6.6601137E+01  1.3814637E+11              Line 10( 26) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.1200000E+02 -3.7912997E-03  2.2973233E+05 -6.0822015E+03  7.0973131E+01  1.3814754E+11              Line 10( 27) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.2400000E+02 -3.6430716E-03  1.6184856E+05 -5.2314349E+03  7.0821312E+01  1.3814905E+11              Line 10( 28) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.3600000E+02 -3.3261402E-03  1.0415463E+05 -4.4041771E+03  6.7054987E+01  1.3814905E+11              Line 10( 29) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.4800000E+02 -2.9006430E-03  5.6111190E+04 -3.6384546E+03  6.0565426E+01  1.3814905E+11              Line 10( 30) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.6000000E+02 -2.4166582E-03  1.6786246E+04 -2.9618631E+03  5.2199817E+01  1.3814905E+11              Line 10( 31) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.7200000E+02 -1.9151762E-03 -1.5022799E+04 -2.3921839E+03  4.2746732E+01  1.3814905E+11              Line 10( 32) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.8400000E+02 -1.4293532E-03 -4.0675531E+04 -1.9381097E+03  3.2932298E+01  1.3814905E+11              Line 10( 33) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.9600000E+02 -9.8592847E-04 -6.1583893E+04 -1.5999619E+03  2.3425661E+01  1.3814905E+11              Line 10( 34) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.0800000E+02 -6.0669586E-04 -7.9115751E+04 -1.3702965E+03  1.4851915E+01  1.3814905E+11              Line 10( 35) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.2000000E+02 -3.0992975E-04 -9.4504809E+04 -1.1894843E+02  1.9370609E+02  1.3814905E+11              Line 10( 36) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.3200000E+02 -1.1167095E-04 -8.1995264E+04  1.4620542E+03  6.9794343E+01  1.3814905E+11              Line 10( 37) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.4400000E+02  1.1198892E-06 -5.9431061E+04  1.8766207E+03 -6.9993077E-01  1.3814905E+11              Line 10( 38) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.5600000E+02  5.1962618E-05 -3.6964550E+04  1.6775613E+03 -3.2476636E+01  1.3814905E+11              Line 10( 39) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.6800000E+02  6.4275259E-05 -1.9172748E+04  1.2416692E+03 -4.0172037E+01  1.3814905E+11              Line 10( 40) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.8000000E+02  5.6603140E-05 -7.1647204E+03  7.8837523E+02 -3.5376962E+01  1.3814905E+11              Line 10( 41) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.9200000E+02  4.1462857E-05 -2.5060194E+02  4.2062774E+02 -2.5914286E+01  1.3814905E+11              Line 10( 42) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.0400000E+02  2.6061358E-05  2.9318725E+03  1.6741194E+02 -1.6288349E+01  1.3814905E+11              Line 10( 43) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.1600000E+02  1.3715904E-05  3.7686719E+03  1.8247200E+01 -8.5724402E+00  1.3814905E+11              Line 10( 44) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.2800000E+02  5.2987345E-06  3.3708434E+03 -5.3057695E+01 -3.3117091E+00  1.3814905E+11              Line 10( 45) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.4000000E+02  3.9517144E-07  2.4959532E+03 -7.4409842E+01 -2.4698215E-01  1.3814905E+11              Line 10( 46) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.5200000E+02 -1.9067287E-06  1.5853675E+03 -6.8741503E+01  1.1917055E+00  1.3814905E+11              Line 10( 47) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.6400000E+02 -2.5561173E-06  8.4630471E+02 -5.2005830E+01  1.5975733E+00  1.3814905E+11              Line 10( 48) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.7600000E+02 -2.3233581E-06  3.3724839E+02 -3.3707797E+01  1.4520988E+00  1.3814905E+11              Line 10( 49) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.8800000E+02 -1.7390672E-06  3.7276728E+01 -1.8473702E+01  1.0869170E+00  1.3814905E+11              Line 10( 50) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.0000000E+02 -1.1159208E-06 -1.0618083E+02 -7.7674972E+00  6.9745053E-01  1.3814905E+11              Line 10( 51) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.1200000E+02 -6.0345232E-07 -1.4919998E+02 -1.3198478E+00  3.7715770E-01  1.3814905E+11              Line 10( 52) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.2400000E+02 -2.4650276E-07 -1.3790065E+02  1.8674837E+00  1.5406422E-01  1.3814905E+11              Line 10( 53) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.3600000E+02 -3.3294278E-08 -1.0440888E+02  2.9167226E+00  2.0808924E-02  1.3814905E+11              Line 10( 54) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.4800000E+02  7.1083352E-08 -6.7915188E+01  2.7750136E+00 -4.4427095E-02  1.3814905E+11              Line 10( 55) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.6000000E+02  1.0466942E-07 -3.7815455E+01  2.1159407E+00 -6.5418388E-02  1.3814905E+11              Line 10( 56) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.7200000E+02  9.8838459E-08 -1.7133999E+01  1.3527861E+00 -6.1774037E-02  1.3814905E+11              Line 10( 57) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.8400000E+02  7.5147831E-08 -5.3471119E+00  7.0033755E-01 -4.6967394E-02  1.3814905E+11              Line 10( 58) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.9600000E+02  4.5883627E-08 -3.2325044E-01  2.4646959E-01 -2.8677267E-02  1.3814905E+11              Line 10( 59) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.0800000E+02  1.6282484E-08  5.7110142E-01  1.3346671E-02 -1.0176552E-02  1.3814905E+11              Line 10( 60) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.2000000E+02 -1.2723371E-08  0.0000000E+00  0.0000000E+00  7.9521071E-03  1.3814905E+11              Line 10( 61) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
    0                                                                                                   Line 11: Num. points on Ytop vs. Length curve for load case 2
  2.0000000E+04  3.4558695E-01  1.8169684E+06  2.0000000E+04 -2.4052006E-03                             Line 13: TopV(lbs), TopY(in), Max Moment(in-lbs), Max Shear(lbs), Rotation(rad)
  3.0000000E+04  1.8505428E-01 -2.5691468E+06  3.0000000E+04  2.3129646E-18                             Line 13: TopV(lbs), TopY(in), Max Moment(in-lbs), Max Shear(lbs), Rotation(rad)
    0    0    0                                                                                         Line 16: Number pushover steps computed, pushover BC type
    0  0.0000000E+00  0.0000000E+00                                                                     Line 18: Number of buckling points computed, Vtop, Mtop
