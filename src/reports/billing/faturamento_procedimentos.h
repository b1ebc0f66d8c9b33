#pragma once

// The procedure numbers of the billing query's error tags ("L-0257-" and five
// digits). The template's own and the screen's settled numbers as they were; the
// others, one each, in ranges no other procedure of the screen takes.
namespace arv::relatorios::faturamento::proc {

inline constexpr int CMBOPCAO_Click = 10;
inline constexpr int CMBSEL_KeyPress = 11;
inline constexpr int CMBOPCAO_KeyPress = 15;
inline constexpr int CMBTIPORAZAO_KeyPress = 27;
inline constexpr int MSKDT_NFE_KeyPress = 18;
inline constexpr int ATUALIZAR_PESQUISA = 21;
inline constexpr int LBLTIPORS_Click = 28;
inline constexpr int CMBRAZAOSOCIAL_Click = 29;
inline constexpr int LBLRAZAOSOCIAL_Click = 30;
inline constexpr int TXTNFE_KeyPress = 34;
inline constexpr int CARREGAR_GRIDDADOS_ARQRELFAT_PDTE = 54;
inline constexpr int AJUSTAR_GRIDDADOS_ARQRELFAT_PDTE = 55;
inline constexpr int CARREGAR_GRIDFAT = 61;

// Print and export.
inline constexpr int BtImp_Click = 22;
inline constexpr int BTEXCEL_Click = 23;
inline constexpr int IDENTIFICAR_RELATORIO = 24;
inline constexpr int IMPRESSAO = 25;

// The product filter.
inline constexpr int BTCSTPRODUTO_Click = 570;
inline constexpr int LBLMCSTCODIGO_Click = 571;
inline constexpr int TXTCODPECA_KeyPress = 572;
inline constexpr int TXTPNCLIENTE_KeyPress = 573;
inline constexpr int EXIBIR_TELA_PRODUTO = 574;
inline constexpr int OPTBUSCA_CODIGO_Click = 575;
inline constexpr int OPTBUSCA_NOME_Click = 576;
inline constexpr int OPTBUSCA_PNCLIENTE_Click = 577;
inline constexpr int OPTTIPO_COMERCIO_Click = 578;
inline constexpr int OPTTIPO_SERVICO_Click = 579;
inline constexpr int BTAPAGADOR_Click = 580;
inline constexpr int TXTOCC_LostFocus = 585;

// Search, ordering and party type.
inline constexpr int BTPESQUISAR_Click = 401;
inline constexpr int CMBORDENAR_Click = 402;
inline constexpr int LBLMORDENAR_Click = 403;
inline constexpr int CMBTIPORAZAO_Click = 404;
inline constexpr int CONSISTE_TEMPO = 405;

// The presentation: the analytic and synthetic forms as the screen numbered them,
// the report layout's caption.
inline constexpr int OPTANALITICO_Click = 19;
inline constexpr int OPTSINTETICO_Click = 20;
inline constexpr int LBLMRELATORIO_Click = 406;

// The date block: CMBFILTRO_Click 410, CMBDATA_Click 411, the captions 412 to 416,
// the boxes' Enter 417 to 419 and leaving 420 to 422.
inline constexpr int DATAS = 410;

// The own fiscal document.
inline constexpr int OPTNF_ENTRADA_Click = 430;
inline constexpr int OPTNF_SAIDA_Click = 431;
inline constexpr int CMBMODELOFISCAL_Click = 432;
inline constexpr int TXTDOCFISCAL_KeyPress = 433;
inline constexpr int TXTDOCFISCAL_LostFocus = 434;
inline constexpr int MSKDTDOCFISCAL_KeyPress = 435;
inline constexpr int MSKDTDOCFISCAL_LostFocus = 436;
inline constexpr int LBLMDOCUMENTO_Click = 437;

// Order, billing, protocol, control and service-account filters.
inline constexpr int CMBTIPO_CTRLS_Click = 441;
inline constexpr int CMBNOME_CCSP_Click = 442;
inline constexpr int TXTOCC_KeyPress = 443;
inline constexpr int TXTNR_FAT_KeyPress = 444;
inline constexpr int TXTNR_FAT_LostFocus = 445;
inline constexpr int TXTRMX_KeyPress = 446;
inline constexpr int TXTRMX_LostFocus = 447;
inline constexpr int TXTNR_FISCAL_KeyPress = 448;
inline constexpr int TXTNR_FISCAL_LostFocus = 449;
inline constexpr int TXTNR_CTRLS_KeyPress = 450;
inline constexpr int TXTNR_ERM_KeyPress = 451;
inline constexpr int TXTNFE_LostFocus = 452;
inline constexpr int MSKDT_NFE_LostFocus = 453;
inline constexpr int OPTOCC_Click = 454;
inline constexpr int OPTNR_OCC_Click = 455;
inline constexpr int LBLMPESQUISA_OCC_Click = 457;
inline constexpr int LBLMNR_FAT_Click = 458;
inline constexpr int LBLMRMX_Click = 459;
inline constexpr int LBLMNRFISCAL_Click = 460;
inline constexpr int LBLMCTRLS_Click = 461;
inline constexpr int LBLMNR_CTRLS_Click = 462;
inline constexpr int LBLMERM_Click = 463;
inline constexpr int LBLMCCSP_Click = 464;

// The detail list and its layout.
inline constexpr int AJUSTAR_GRIDDADOS = 470;
inline constexpr int CARREGAR_GRIDDADOS = 471;

// The billed-document layout, the fiscal billing list and its two filters.
inline constexpr int AJUSTAR_GRIDFAT_SEL = 480;
inline constexpr int CARREGAR_GRIDFISCAL_FATURAMENTO = 481;
inline constexpr int CMBSIT_ITEM_Click = 482;
inline constexpr int LBLMSITITEM_Click = 483;
inline constexpr int CMBST_DEV_Click = 484;
inline constexpr int LBLMStDEV_Click = 485;

} // namespace arv::relatorios::faturamento::proc
