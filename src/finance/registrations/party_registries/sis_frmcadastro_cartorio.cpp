/*
 * Sets up the registry of notary offices on top of CadastroOrgaoCartorio and opens it. The
 * descriptor carries the texts, step numbers and procedure numbers, while a second set of options
 * and the notary-office register go to the base constructor beside it. Two overrides then compare
 * the current step, PSE, with the same constants the descriptor was given, so both must change
 * together. The cancel button of the base is kept, under another name.
 */
#include "finance/registrations/party_registries/sis_frmcadastro_cartorio.h"

#include "parties/pesquisa_partes_dados.h"

#include "core/ui/navegador.h"

#include <QPushButton>

namespace arv::cadastros {

namespace {
// The screen knows its steps by their numbers, whatever their texts.
constexpr qint32 kIncluir = 167;
// Repair comes before query here, while the real-estate agents' steps run insert, query, repair;
// the numbers can't be worked out from one another across registries.
constexpr qint32 kReparar = 168;
constexpr qint32 kConsultar = 169;
} // namespace

partes::DescritorCadastro SIS_FRMCADASTRO_CARTORIO::descritor()
{
    partes::DescritorCadastro d = descritorComum(18);
    d.titulo = QStringLiteral("CADASTRO CARTORIO");
    d.legenda = QStringLiteral("CADASTRO DE CARTORIO");
    d.cfs = 499;
    d.passoIncluir = kIncluir;
    d.passoConsultar = kConsultar;
    d.passoReparar = kReparar;
    // Must equal passoIncluir, since the guard keeps a separate copy of the step.
    d.guardaSoltar.passo = kIncluir;
    d.textoAjuda = partes::textoAjudaRegistro(QStringLiteral("CADASTRO DO CARTORIO"), QStringLiteral("DO CARTORIO"));
    d.perguntaExclusao = QStringLiteral("DESEJA REALMENTE EXCLUIR ESTE CARTORIO DO CADASTRO ?");
    d.mensagemFaxRepetido = QStringLiteral("O NUMERO DO FAX INFORMADO JA EXISTE NO CADASTRO PARA OUTRO CARTORIO");
    d.nomeGravar = QStringLiteral("GRAVAR_SIS_RS_CARTORIO");
    // A new office keeps 20 characters of its trade name.
    d.registro.fantasiaNaInclusao = 20;
    // A number alone does not tell the procedure: 25, 56 and 57 each stand for two entries.
    // BTCancel_Click is not set here, so it keeps the value of descritorComum, which the
    // constructor reads for the cancel button's tag.
    auto &p = d.proc;
    p.MOSTRAR_DADOS = 11;
    p.CMBOPCAO_Click = 13;
    p.BTCEP_Click = 19;
    p.BtAlterar_Click = 20;
    p.BTCONTATO_Click = 22;
    p.BtExcluir_Click = 23;
    p.CMBSEL_Click = 25;
    p.BtSalvar_Click = 25;
    p.CMBCOMPLEMENTO_Click = 27;
    p.CMBESPECIE_RS_Click = 28;
    p.MSKCEP_KeyPress = 34;
    p.MOSTRAR_CEP = 35;
    p.MSKFAX_LostFocus = 38;
    p.MSKTELEFONE_LostFocus = 40;
    p.TXTEMAIL_LostFocus = 50;
    p.MSKCNPJ_LostFocus = 55;
    p.AJUSTAR_GRIDCONTATO = 56;
    p.CARREGAR_GRIDCONTATO = 56;
    // Searching while typing runs the search of Enter, under its tag.
    p.TXTPESQUISA_Change = 57;
    p.TXTPESQUISA_KeyPress = 57;
    p.AJUSTAR_GRIDDADOS = 58;
    p.CARREGAR_GRIDDADOS = 59;
    p.CARREGAR_GRIDFONE = 62;
    p.CARREGAR_GRIDCOM = 64;
    p.AJUSTAR_GRIDFONE = 61;
    p.AJUSTAR_GRIDCOM = 63;
    p.BTCOMUNICACAO_Click = 65;
    p.BTTELEFONE_Click = 66;
    p.CMBSELPESQUISA_Click = 68;
    p.GRAVAR = 69;
    p.MSKCEP_PESQUISA_KeyPress = 73;
    p.TXTOPCAO_KeyPress = 30;
    p.MSKFONE_PESQUISA_KeyPress = 71;
    p.MSKCNPJ_PESQUISA_KeyPress = 72;
    p.BTPESQUISAR_Click = 14;
    p.LBLMNOMEPRODUTO_Click = 41;
    p.LBLLIMPARPESQUISA_Click = 46;
    return d;
}

// BTCANCELAR is a second pointer to the button the base created, not a new widget, so it must not
// be deleted or laid out separately.
SIS_FRMCADASTRO_CARTORIO::SIS_FRMCADASTRO_CARTORIO(const db::Sessao &sessao, QWidget *pai)
    : CadastroOrgaoCartorio(descritor(),
                            {.CmbClasse_Click = 74,
                             .CMBINDICADORIE_Click = 42,
                             .cortaNomesNaInclusao = true,
                             .legendaDados = QStringLiteral("DADOS DO CARTORIO"),
                             .abaDados = QStringLiteral("Dados")},
                            partes::RegistroPartes::cartorios(), sessao, pai),
      BTCANCELAR(BTCancel)
{
    // From here on a search by object name finds the button only as BTCANCELAR.
    BTCANCELAR->setObjectName(QStringLiteral("BTCANCELAR"));
    // The number in the tag stays the descriptor's and only the name changes. The space at the end
    // of the name is part of the text, so trimming it would record a different name.
    renomearProcedimento(ui::proc::BtCancelar_Click, etiqueta(D.proc.BTCancel_Click),
                         QStringLiteral("BTCANCELAR_Click "));
}

// True for steps 167 and 168; the query step, 169, and any other value give false.
bool SIS_FRMCADASTRO_CARTORIO::consisteNaAcao() const
{
    return PSE == kIncluir || PSE == kReparar;
}

// Narrower than consisteNaAcao: with PSE at 168 that one answers true and this one false, so a
// repair is not refused here for a repeated document.
bool SIS_FRMCADASTRO_CARTORIO::recusaDocumentoRepetido() const
{
    return PSE == kIncluir;
}

void abrirSisFrmCadastroCartorio(const db::Sessao &sessao, QWidget *pai)
{
    auto *tela = new SIS_FRMCADASTRO_CARTORIO(sessao, pai);
    // Set before the window is handed over, so that it is in force whenever the user closes it;
    // the pointer must not be used after that.
    tela->setAttribute(Qt::WA_DeleteOnClose);
    ui::Navegador::atual().abrirModal(tela);
}

} // namespace arv::cadastros
